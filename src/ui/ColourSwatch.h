#pragma once
// The small colour box of a legend line: filled with the pen's colour in a thin dark frame,
// or an empty dashed frame when the line has no colour. Painted directly: a style sheet per
// box would cost the main window's start-up more than all its other legend widgets together.
#include <QColor>
#include <QWidget>
#include <optional>

namespace talmaro::ui {

class ColourSwatch : public QWidget {
public:
    explicit ColourSwatch(QWidget* parent = nullptr);
    // The colour shown; none for the empty dashed frame. Repaints only on a change.
    void setColour(std::optional<QColor> colour);
    std::optional<QColor> colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> colour_;
};

}  // namespace talmaro::ui
