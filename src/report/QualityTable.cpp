#include "report/QualityTable.h"

#include <string_view>

#include "common/FixedText.h"

namespace talmaro {

namespace {

std::string plotNameText(const std::string& stored) {
    std::string name = stored;
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
    return latin1ToUtf8(name);
}

}  // namespace

std::string qualityTableText(const std::vector<QualityRow>& rows, TableFormat format) {
    using namespace table;
    static const std::vector<std::string_view> header = {"source", "plot", "plot_name", "pen",
                                                         "last_cm", "flags", "excluded"};
    TableWriter writer(header, format);
    for (const QualityRow& row : rows) {
        const std::string name = plotNameText(row.plotName);
        const std::string flags = analysis::formatFlags(row.flags);
        writer.row({text(row.source ? *row.source : std::string()), whole(row.plot), text(name), whole(row.penetration),
                    row.last ? whole(*row.last) : none(), text(flags), text(row.excluded)});
    }
    return writer.finish();
}

}  // namespace talmaro
