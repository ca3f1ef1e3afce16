// compare: two groups of plots side by side, per depth or per layer, with Welch's t-test
// (jobs/CompareJob.h); --plot also draws the comparison into a picture.
// Qt's headers first: CliTranslation.h defines QT_TRANSLATE_NOOP where Qt is not included.
#include <QString>
#include <QStringList>

#include "ui/render/ComparisonChart.h"

#include "AnalysisOptions.h"
#include "JobRun.h"
#include "WriteFailure.h"
#include "jobs/CompareJob.h"

namespace talmaro::cli {

namespace {

// "A: broadbalk-2023.pen 1,2" for the picture.
QString groupName(const char* letter, const CommandLine& command, const char* option) {
    QStringList parts;
    for (const auto& [name, value] : command.options)
        if (name == option) parts << QString::fromLocal8Bit(value.c_str()).section('/', -1);
    return QString::fromLatin1(letter) + ": " + parts.join("; ");
}

}  // namespace

int runCompare(const CommandLine& command) {
    HeadlessSession session;
    if (!session.prepare(command)) return static_cast<int>(jobs::JobStatus::failed);
    const CliTranslation& t = session.translation();
    jobs::JobProgress progress;
    jobs::JobContext context{t, session.app().texts, session.app().analysis.parameters, progress};
    const jobs::CompareRun run = jobs::runCompareJob(jobOptionsOf(command), context);
    const int status = reportJob(run.result);
    if (status != 0 || run.picture.empty()) return status;

    ui::ComparisonChart chart;
    chart.comparison = *run.comparison;
    chart.texts = ui::comparisonChartTexts(t.qtTranslator());
    chart.nameA = groupName("A", command, "--a");
    chart.nameB = groupName("B", command, "--b");
    const WriteResult written = ui::renderComparisonFile(chart, QString::fromLocal8Bit(run.picture.c_str()));
    if (!written.ok()) {
        if (written.fault == WriteFault::notMade) session.person().message(session.app().texts[115]);
        else say(writeFailureText(t, run.picture, written));
        return static_cast<int>(jobs::JobStatus::failed);
    }
    return 0;
}

}  // namespace talmaro::cli
