#pragma once
// The coloured position bar: stretches painted onto it stay until painted over. x is in
// twips from the bar's left edge; each stretch fills the bar's height.

#include <QColor>
#include <QVector>
#include <QWidget>

class PositionBar : public QWidget {
public:
    struct Span {
        QColor color;
        int fromX = 0;
        int toX = 0;
    };

    explicit PositionBar(QWidget* parent = nullptr);

    // Paints from fromX to toX (either order). Stretches it covers whole are forgotten, so
    // repainting the bar does not pile them up.
    void paintSpan(const QColor& color, int fromX, int toX);
    const QVector<Span>& spans() const { return spans_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<Span> spans_;
};
