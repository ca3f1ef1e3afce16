#include "report/AnalysisTables.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "common/DecimalText.h"
#include "common/FixedText.h"

namespace talmaro {

namespace {

using analysis::AnalysedPlot;

// One field: empty, a number written in place, or a text that outlives the row.
struct Cell {
    enum Kind { empty, number, text } kind = empty;
    char digits[32] = {};
    std::size_t size = 0;
    std::string_view words;
    std::string_view value() const { return kind == text ? words : std::string_view(digits, size); }
};

Cell none() { return {}; }
Cell whole(long value) {
    Cell cell;
    cell.kind = Cell::number;
    cell.size = static_cast<std::size_t>(std::to_chars(cell.digits, cell.digits + sizeof cell.digits, value).ptr - cell.digits);
    return cell;
}
Cell text(std::string_view words) {
    Cell cell;
    cell.kind = Cell::text;
    cell.words = words;
    return cell;
}
// Fixed decimals with "." whatever the locale, halves away from zero as every figure the
// program writes; no "-0.000".
Cell fixed(double value, int decimals) {
    Cell cell;
    cell.kind = Cell::number;
    const std::string digits = decimalText(value, decimals, 0);
    if (digits.size() > sizeof cell.digits) return none();
    cell.size = digits.size();
    std::memcpy(cell.digits, digits.data(), digits.size());
    return cell;
}
template <typename Optional>
Cell fixedOr(const Optional& value, int decimals) {
    return value ? fixed(*value, decimals) : none();
}

std::string plotName(const std::string& stored) {
    std::string name = stored;
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
    return latin1ToUtf8(name);
}

const std::vector<std::string_view>& headerOf(AnalysisTable table) {
    static const std::vector<std::string_view> layers = {"plot", "plot_name", "top_cm", "bottom_cm", "n", "mean",
                                                         "sd", "median", "min", "max", "unit"};
    static const std::vector<std::string_view> hardpan = {"plot", "plot_name", "penetration", "top_cm",
                                                          "bottom_cm", "thickness_cm", "reaches_end", "runs",
                                                          "peak", "peak_cm", "unit"};
    static const std::vector<std::string_view> plots = {"plot", "plot_name", "penetrations", "share_pct", "class",
                                                        "threshold", "class_depth_cm", "unit", "mean_moisture"};
    switch (table) {
        case AnalysisTable::layers: return layers;
        case AnalysisTable::hardpan: return hardpan;
        case AnalysisTable::plots: break;
    }
    return plots;
}

void appendCsvField(std::string& out, const Cell& cell) {
    const std::string_view value = cell.value();
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += value;
        return;
    }
    out += '"';
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void appendJsonString(std::string& out, std::string_view value) {
    out += '"';
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Writes the rows as they come, in one of the two formats.
class TableWriter {
public:
    TableWriter(const std::vector<std::string_view>& header, TableFormat format)
        : header_(header), format_(format) {
        if (format_ == TableFormat::csv) {
            for (std::size_t i = 0; i < header_.size(); ++i) {
                if (i) out_ += ',';
                out_ += header_[i];
            }
            out_ += "\r\n";
        } else {
            out_ += '[';
        }
    }

    void row(std::initializer_list<Cell> cells) {
        if (format_ == TableFormat::csv) {
            bool first = true;
            for (const Cell& cell : cells) {
                if (!first) out_ += ',';
                first = false;
                appendCsvField(out_, cell);
            }
            out_ += "\r\n";
            return;
        }
        out_ += rows_++ ? ",\n  {" : "\n  {";
        std::size_t i = 0;
        for (const Cell& cell : cells) {
            if (i) out_ += ", ";
            appendJsonString(out_, header_[i++]);
            out_ += ": ";
            if (cell.kind == Cell::empty)
                out_ += "null";
            else if (cell.kind == Cell::number)
                out_ += cell.value();
            else
                appendJsonString(out_, cell.value());
        }
        out_ += '}';
    }

    std::string finish() {
        if (format_ == TableFormat::json) out_ += rows_ ? "\n]\n" : "]\n";
        return std::move(out_);
    }

private:
    const std::vector<std::string_view>& header_;
    TableFormat format_;
    std::string out_;
    std::size_t rows_ = 0;
};

void addRows(const AnalysedPlot& plot, AnalysisTable table, TableWriter& writer) {
    const analysis::PlotAnalysis& a = plot.analysis;
    const int decimals = analysis::unitDecimals(a.unit);
    const std::string_view unit = analysis::unitName(a.unit);
    const std::string name = plotName(plot.plotName);
    const Cell number = whole(plot.plot);
    const Cell named = text(name);
    switch (table) {
        case AnalysisTable::layers:
            for (const analysis::LayerSummary& layer : a.layers) {
                const analysis::SampleStats& s = layer.stats;
                const bool any = s.n > 0;
                writer.row({number, named, whole(layer.layer.top), whole(layer.layer.bottom), whole(s.n),
                            any ? fixed(s.mean, decimals) : none(), fixedOr(s.sd, decimals),
                            any ? fixed(s.median, decimals) : none(), any ? fixed(s.min, decimals) : none(),
                            any ? fixed(s.max, decimals) : none(), text(unit)});
            }
            break;
        case AnalysisTable::hardpan:
            for (const analysis::PenetrationSummary& p : a.penetrations) {
                const auto& h = p.hardpan;
                writer.row({number, named, whole(p.number), h ? whole(h->top) : none(), h ? whole(h->bottom) : none(),
                            h ? whole(h->thickness()) : none(), h ? whole(h->reachesEnd ? 1 : 0) : none(),
                            h ? whole(h->runs) : none(), fixedOr(p.peak, decimals),
                            p.peak ? whole(p.peakDepth) : none(), text(unit)});
            }
            break;
        case AnalysisTable::plots:
            writer.row({number, named, whole(a.sampled), fixedOr(a.share, 1),
                        a.compaction ? text(analysis::compactionClassCode(*a.compaction)) : none(),
                        a.thresholdAvailable ? fixed(a.threshold, decimals) : none(),
                        a.thresholdAvailable ? whole(a.classDepth) : none(), text(unit),
                        fixedOr(a.meanMoisture, 1)});
            break;
    }
}

}  // namespace

std::string analysisTableText(const std::vector<AnalysedPlot>& plots, AnalysisTable table,
                              TableFormat format) {
    TableWriter writer(headerOf(table), format);
    for (const AnalysedPlot& plot : plots) addRows(plot, table, writer);
    return writer.finish();
}

}  // namespace talmaro
