// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <string>

// A label that keeps its caption as code page 932 bytes and shows it decoded.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent, const std::string& caption = {});

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);

    QColor fontColour() const;
    void setFontColour(const QColor& colour);
    // Sets the size of the label's font in points, keeping face, style and colour.
    void setFontPoints(int points);
    void setBackground(const QColor& colour);
    // Draws the label now, before a blocking call such as a sound cue.
    void repaintNow();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string caption_;
};
