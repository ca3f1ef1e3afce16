#pragma once
// A PostgreSQL connection string ("PG:" and what libpq takes: `key = value` pairs, values
// plain or in single quotes with backslash escapes, or a postgresql:// URI) as messages may
// show it: every password replaced by ***.
#include <string>

namespace talmaro {

// `target` with the value of every password in it shown as ***; anything that is no
// connection string is returned as it is.
std::string shownConnection(const std::string& target);

// `message` (a database's or GDAL's own words) with every password of the connection string
// `target` that appears in it shown as ***.
std::string withoutPasswords(std::string message, const std::string& target);

}  // namespace talmaro
