#pragma once
// The Tab order of a window: reading order, from the window's layout.
//
// A window's controls are laid out in the order its design lists them: rows
// top to bottom, each row's controls left to right. readingOrder walks that
// layout: a grid by row then column, a box layout in its order (right to
// left reversed), a tab control's tab bar then each page in turn, a scroll
// area's contents, a stacked widget's pages in order; the widgets a
// container holds without a layout follow by position (top, then left).
// A control that takes the focus with Tab ends its branch (its parts, such
// as a date box's editor, are its own affair). Hidden and disabled controls
// keep their place, so they come in turn when they are shown or enabled.
// A picker beside a typed entry (a registry's list or button beside a name
// box), marked with setTabAfterFields, comes after the other controls of the
// frame that holds it (of root when no frame does), in their reading order:
// Tab goes from one typed field to the next, and reaches the picker after
// them.
//
// Form applies it each time a window is shown (Form.h), then the steps the
// window keeps for an order of its own (Form::keepTabOrder).

#include <QList>

#include <initializer_list>

class QWidget;

namespace ui {

// The controls under root that Tab reaches, in reading order.
QList<QWidget*> readingOrder(QWidget* root);
// The Tab chain of root's controls set to readingOrder(root).
void setReadingTabOrder(QWidget* root);
// Marks w as a picker beside a typed entry (see the header); every control
// given is marked.
void setTabAfterFields(std::initializer_list<QWidget*> pickers);
// Whether w is so marked.
bool tabAfterFields(const QWidget* w);

}  // namespace ui
