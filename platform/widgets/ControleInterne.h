// The Qt widget behind every control. Private to the platform layer.
#pragma once

#include "platform/graphics/PontQt.h"
#include "platform/widgets/Controles.h"

#include <QWidget>

// The key code and shift state of a Qt key event or modifiers.
Word CodeToucheDepuisQt(int AToucheQt);
TShiftState EtatShiftDepuisQt(Qt::KeyboardModifiers AModificateurs, Qt::MouseButtons ABoutons);

struct TWidgetInterne : QWidget
{
  explicit TWidgetInterne(TControl* AControle);

  // Cleared by the control's destruction.
  TControl* Controle;

protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void keyReleaseEvent(QKeyEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void moveEvent(QMoveEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  void closeEvent(QCloseEvent* AEvenement) override;
};
