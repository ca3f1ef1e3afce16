// Importing a .pen file of 1500 penetrations (75 plots of 20), and the soil analysis of all
// its plots (the three tables of talmaro-cli analyse: read the file, analyse, write the CSV),
// each against reading and splitting the same file's lines with plain C++, measured side by
// side in one run.
//   build/talmaro-bench-pen-import [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/ProjectAnalysis.h"
#include "data/PenFile.h"
#include "data/PenImportView.h"
#include "data/ProjectDataFile.h"
#include "report/AnalysisTables.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string makeFile(int plots, int pensPerPlot) {
    std::mt19937 random(7);
    std::ostringstream out;
    out << "PENETRATION DATA-FILE Vs 6\r\nSONDEX SERIALNR:\t12002507\r\n"
        << "PROJECT NAME:\tBENCH   \r\nUSERNAME:\tKRW     \r\n"
        << "NUMBER OF PLOTS:\t" << plots << "\r\nNUMBER OF PLOTS STARTED:\t" << plots << "\r\n";
    for (int p = 1; p <= plots; ++p)
        out << "PLOTNAME " << p << "\tP" << p << std::string(7 - std::to_string(p).size(), ' ')
            << "\r\nPLOTDATE " << p << "\t14-05-24\r\n";
    out << "NUMBER OF PEN/PLOT:\t" << pensPerPlot << "\r\nNUMBER OF PENETRATIONS:\t"
        << plots * pensPerPlot << "\r\nCONE TYPE:\t1.0 cm\xB2, 60\xB0\r\nPENETRATION SPEED:\t2\r\n";
    for (int k = 0; k < plots * pensPerPlot; ++k) {
        for (int d = 0; d < 81; ++d)
            out << static_cast<int>(50 + 6 * d + 200 * std::exp(-(d - 30) * (d - 30) / 40.0) +
                                    random() % 40)
                << '\t';
        // A field of about 550 m by 540 m: plots 7.4 m apart to the north, penetrations
        // 28.5 m apart to the east (0.001 minute is the last digit the file holds).
        char position[40];
        std::snprintf(position, sizeof position, "N52 %06.3f E005 %06.3f", 1.0 + 0.004 * (k / pensPerPlot),
                      12.0 + 0.025 * (k % pensPerPlot));
        out << 20 + random() % 15 << '\t' << position << "\r\n";
    }
    return out.str();
}

double importOnce(const std::string& penPath, const std::string& dataPath) {
    const auto start = Clock::now();
    talmaro::ProjectDataFile data(dataPath);
    std::ifstream in(penPath, std::ios::binary);
    data.openDataFile(talmaro::DataFileMode::write);
    talmaro::SilentPenImportView view;
    const int result = talmaro::readPenFile(in, data, view, nullptr);
    data.close();
    if (result != 0) std::fprintf(stderr, "import failed: %d\n", result);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// What talmaro-cli analyse does for each of its three tables, all three in one go.
double analyseOnce(const std::string& penPath, size_t& bytes) {
    const auto start = Clock::now();
    std::ifstream in(penPath, std::ios::binary);
    talmaro::PenProject project;
    if (talmaro::readPenProject(in, project) != 0) std::fprintf(stderr, "analyse: read failed\n");
    std::vector<int> plots;
    for (int p = 1; p <= project.plotCount(); ++p) plots.push_back(p);
    const auto results = talmaro::analysis::analyseProject(project, plots, {}, {});
    bytes = 0;
    for (auto table : {talmaro::AnalysisTable::layers, talmaro::AnalysisTable::hardpan, talmaro::AnalysisTable::plots})
        bytes += talmaro::analysisTableText(results, table, talmaro::TableFormat::csv).size();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double splitOnce(const std::string& penPath, size_t& fields) {
    const auto start = Clock::now();
    std::ifstream in(penPath, std::ios::binary);
    std::string line;
    std::vector<std::string> parts;
    fields = 0;
    while (std::getline(in, line)) {
        parts.clear();
        size_t begin = 0;
        for (size_t tab; (tab = line.find('\t', begin)) != std::string::npos; begin = tab + 1)
            parts.emplace_back(line, begin, tab - begin);
        parts.emplace_back(line, begin);
        fields += parts.size();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // --write PATH [PLOTS PENS]: only write the file, of 75 plots of 20 penetrations unless
    // told otherwise (the download benchmark, the scaling table of bench/scaling.sh).
    if ((argc == 3 || argc == 5) && std::string(argv[1]) == "--write") {
        const int plots = argc == 5 ? std::max(1, std::atoi(argv[3])) : 75;
        const int pens = argc == 5 ? std::clamp(std::atoi(argv[4]), 1, 20) : 20;
        std::ofstream(argv[2], std::ios::binary) << makeFile(plots, pens);
        return 0;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("talmaro-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const std::string penPath = (dir / "bench.pen").string();
    const std::string dataPath = (dir / "PROJDATA.TMP").string();
    std::ofstream(penPath, std::ios::binary) << makeFile(75, 20);

    std::vector<double> imports, splits, analyses;
    size_t fields = 0, tableBytes = 0;
    importOnce(penPath, dataPath);  // warm the file cache
    for (int i = 0; i < rounds; ++i) {
        imports.push_back(importOnce(penPath, dataPath));
        splits.push_back(splitOnce(penPath, fields));
        analyses.push_back(analyseOnce(penPath, tableBytes));
    }
    const double importTime = median(imports), splitTime = median(splits);
    std::printf("pen import, 1500 penetrations (%zu KiB, %zu fields): import %.2f ms, "
                "read+split %.2f ms, ratio %.1f\n",
                static_cast<size_t>(fs::file_size(penPath) / 1024), fields, importTime * 1e3,
                splitTime * 1e3, importTime / splitTime);
    const double analyseTime = median(analyses);
    std::printf("analyse, 1500 penetrations, layers+hardpan+plots tables (%zu KiB of CSV): analyse %.2f ms, "
                "read+split %.2f ms, ratio %.1f\n",
                tableBytes / 1024, analyseTime * 1e3, splitTime * 1e3, analyseTime / splitTime);
    fs::remove_all(dir);
    return 0;
}
