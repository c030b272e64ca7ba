// SPDX-License-Identifier: MIT
// A panel with a bevelled edge.
#pragma once

#include <QFrame>
#include <QString>

// A raised box with an optional caption centred in it: a light edge at the
// top and left and a shadow at the bottom and right that shows on the face.
class BevelPanel : public QFrame {
    Q_OBJECT

public:
    explicit BevelPanel(QWidget* parent);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
