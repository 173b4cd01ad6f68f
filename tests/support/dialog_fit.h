// A dialog of a fixed client size: its size, and every control inside it, none squeezed below the height it
// needs and none over another.
#pragma once
#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>

namespace dorvane::test {

inline void ExpectControlsFit(QDialog& dialog, QSize clientSize) {
  dialog.show();
  EXPECT_EQ(dialog.size(), clientSize);
  const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* control : controls) {
    if (!control->isVisible()) continue;
    const QString name = control->metaObject()->className();
    EXPECT_TRUE(dialog.rect().contains(control->geometry())) << name.toStdString();
    EXPECT_GE(control->height(), control->minimumSizeHint().height()) << name.toStdString();
    for (QWidget* other : controls)
      if (other != control && other->isVisible()) {
        EXPECT_FALSE(control->geometry().intersects(other->geometry()))
            << name.toStdString() << " over " << other->metaObject()->className();
      }
  }
}

}  // namespace dorvane::test
