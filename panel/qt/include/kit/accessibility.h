// SPDX-License-Identifier: MIT
// What a screen reader is told about the board and the menu.
#pragma once

#include <initializer_list>

#include <QString>

class QMenuBar;
class QWidget;

// What a screen reader finds on the board beyond what Qt gives every widget:
// readouts with their values, bars with their settings, notices that are
// announced as they appear, and which label names which control.
namespace accessibility {

// Makes the board's own kinds of control known to Qt's accessibility. Called
// once, before the first of them is built: Qt keeps the first interface it
// makes for a widget.
void InstallInterfaces();

// A control's accessible name and, where it helps, what it is for.
void Describe(QWidget* widget, const QString& name, const QString& description = {});

// `label` is the caption of each of `labelled` (label-for and labelled-by).
void Labels(QWidget* label, std::initializer_list<QWidget*> labelled);

// `readout` shows the setting of `bar` (controller-for and controlled-by).
void ShowsSetting(QWidget* readout, QWidget* bar);

// Shows or hides a notice, announcing it when it appears.
void SetNoticeVisible(QWidget* notice, bool visible);

// Shows a notice and announces it, whether it was up already or not.
void ShowNotice(QWidget* notice);

// After each command chosen from the menu, tells a screen reader that the
// keyboard is back on the control that held it: the menu bar's own focus
// events leave it on the menu item.
void ReturnFocusAfterCommands(QMenuBar* menu);

// Once `window` is first activated, announces `notice` if it is up then: it
// appeared with the window, before a screen reader could follow it.
void AnnounceOnceShown(QWidget* window, QWidget* notice);

}  // namespace accessibility
