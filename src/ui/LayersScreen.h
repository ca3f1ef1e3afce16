#pragma once
// LAYERS (Results > Layers): the soil analysis of the plot on screen, over the penetrations
// switched on in the legend: the statistics of each layer (LAYERS_TABLE), the hardpan of each
// penetration (LAYERS_HARDPAN) and the plot's share and class (LAYERS_CLASS). A modal dialog
// closed by its button or the close box.
#include <QDialog>

#include "analysis/PlotAnalysis.h"
#include "settings/AnalysisTexts.h"

class QLabel;
class QTableWidget;

namespace talmaro::ui {

class LayersScreen : public QDialog {
    Q_OBJECT
public:
    // `heading`: the project and plot (Latin-1); `texts` the words in the chosen language.
    LayersScreen(const std::string& heading, const analysis::PlotAnalysis& result,
                 const AnalysisTexts& texts, QWidget* parent = nullptr);
};

}  // namespace talmaro::ui
