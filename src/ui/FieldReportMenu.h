#pragma once
// File > Field report... (FIELD_REPORT): the field report of the measurement on screen
// (downloaded data not yet saved included), the penetrations switched off in the legend left
// out and the analysis settings applied, made by the same job and drawn as the same pages as
// talmaro-cli field-report; printed through the print dialog, or written to the PDF file
// chosen there.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "jobs/FieldReportJob.h"

class QAction;
class QPagedPaintDevice;

namespace talmaro {
class App;
}

namespace talmaro::ui {

class AnalysisMenus;
class MainWindow;

class FieldReportMenu : public QObject {
    Q_OBJECT
public:
    // `run` runs a command the way the window's own callbacks run (see AnalysisMenus).
    FieldReportMenu(App& app, MainWindow& window, const AnalysisMenus& analysisMenus,
                    std::function<void(const std::function<void()>&)> run);

    QAction* action() const { return action_; }

    // The whole command: the content, the print dialog, the printer or the PDF file.
    void printReport();
    // The content of the measurement on screen; false after telling why there is none.
    bool makeContent(jobs::FieldReportContent& content);
    // The report as the PDF file `path`; false after telling why it was not written.
    bool writeTo(const QString& path, jobs::FieldReportContent& content);

    // Tells the person something (`failed`: a warning); a message box unless a test replaces it.
    std::function<void(const QString& text, bool failed)> tell;

private:
    void retranslate();

    App& app_;
    MainWindow& window_;
    const AnalysisMenus& analysisMenus_;
    std::function<void(const std::function<void()>&)> run_;
    QAction* action_ = nullptr;
};

}  // namespace talmaro::ui
