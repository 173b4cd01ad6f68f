/*
 * Keeps, for each control, a closure that sets its translated caption or tool tip. Remember runs
 * the closure at once and stores it beside a guarded pointer to the control. Apply runs every
 * stored closure again and skips controls that have since been destroyed.
 */
#include "ui/window_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace dorvane {

void TWindowTexts::Apply() const {
  for (const auto& [control, apply] : texts_) {
    // The QPointer becomes null once the control is deleted, so the closure's raw pointer is never
    // used after that.
    if (control) apply();
  }
}

QString TWindowTexts::Translate(const char* source) const { return QCoreApplication::translate(context_, source); }

void TWindowTexts::SetCaption(QAbstractButton* control, const QString& text) { control->setText(text); }
void TWindowTexts::SetCaption(QAction* control, const QString& text) { control->setText(text); }
void TWindowTexts::SetCaption(QGroupBox* control, const QString& text) { control->setTitle(text); }
void TWindowTexts::SetCaption(QLabel* control, const QString& text) { control->setText(text); }
void TWindowTexts::SetCaption(QMenu* control, const QString& text) { control->setTitle(text); }

void TWindowTexts::Remember(QObject* control, std::function<void()> apply) {
  apply();
  texts_.emplace_back(control, std::move(apply));
}

}  // namespace dorvane
