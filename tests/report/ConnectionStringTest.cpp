#include "report/ConnectionString.h"

#include <gtest/gtest.h>

namespace talmaro {
namespace {

TEST(ConnectionStringTest, EveryPasswordLibpqReadsIsShownAsStars) {
    const struct {
        const char* target;
        const char* shown;
    } cases[] = {
        {"PG:dbname=soil password=secret host=db", "PG:dbname=soil password=*** host=db"},
        {"PG:dbname=soil password='Top Secret3'", "PG:dbname=soil password=***"},
        {"PG:password = TopSecret7 user=agro", "PG:password = *** user=agro"},
        {"PG:password\t=\t'it\\'s me' dbname=x", "PG:password\t=\t*** dbname=x"},
        {"PG:password=a\\ b dbname=x", "PG:password=*** dbname=x"},
        {"PG:password='' dbname=x", "PG:password=*** dbname=x"},
        {"PG:password=one password=two", "PG:password=*** password=***"},
        {"PG: dbname='pass word=x' user=u", "PG: dbname='pass word=x' user=u"},
        {"PG:postgresql://agro:TopSecret4@host/db", "PG:postgresql://agro:***@host/db"},
        {"PG:postgres://agro:p%40ss@host:5433/db?sslmode=require", "PG:postgres://agro:***@host:5433/db?sslmode=require"},
        {"PG:postgresql://agro@host/db?password=Top%20Secret&application_name=x",
         "PG:postgresql://agro@host/db?password=***&application_name=x"},
        {"PG:postgresql://host/db", "PG:postgresql://host/db"},
        {"PG:dbname=soil", "PG:dbname=soil"},
        {"out/password=x.gpkg", "out/password=x.gpkg"},
    };
    for (const auto& c : cases) EXPECT_EQ(shownConnection(c.target), c.shown) << c.target;
}

TEST(ConnectionStringTest, AMessageLosesThePasswordsItQuotes) {
    EXPECT_EQ(withoutPasswords("could not connect with 'Top Secret3' (Top Secret3)", "PG:password='Top Secret3'"),
              "could not connect with *** (***)");
    EXPECT_EQ(withoutPasswords("failed for p@ss", "PG:postgresql://u:p%40ss@h/db"), "failed for ***");
    EXPECT_EQ(withoutPasswords("no such database", "PG:dbname=x"), "no such database");
}

}  // namespace
}  // namespace talmaro
