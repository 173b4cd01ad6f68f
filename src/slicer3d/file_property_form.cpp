/*
 * Shows one profile's FilePropertyRows in a two-column table whose keys are read-only and whose
 * values can be edited. Save reads back only the X shift row, parses it with the current locale
 * and stores it in the profile as millimetres. It then runs the placementChanged callback so the
 * owner can redraw. The X shift row is found again by its translated key, so it must be translated
 * the same way it was when the table was filled.
 */
#include "slicer3d/file_property_form.h"

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>

#include "base/rounding.h"
#include "slicer3d/3d_view.h"
#include "slicer3d/property_rows.h"
#include "ui/dialog_facade.h"
#include "ui/help_context.h"
#include "ui/translated_text.h"

namespace dorvane {

TFilePropertyForm::TFilePropertyForm(T3Dview& project, int profile, std::function<void()> placementChanged,
                                     QWidget* parent)
    : QDialog(parent), project_(project), profile_(profile), placementChanged_(std::move(placementChanged)) {
  setProperty(kHelpContextProperty, help::kFileProperty);
  setWindowTitle(tr("File property"));
  resize(645, 417);
  ValueListEditor = new QTableWidget(0, 2, this);
  ValueListEditor->setHorizontalHeaderLabels({tr("Parameters"), tr("Values")});
  ValueListEditor->setColumnWidth(0, 150);
  ValueListEditor->setColumnWidth(1, 481);
  ValueListEditor->verticalHeader()->hide();
  SaveButton = new QPushButton(tr("Save"), this);
  StatusBar = new QStatusBar(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ValueListEditor, 1);
  layout->addWidget(SaveButton, 0, Qt::AlignRight);
  layout->addWidget(StatusBar);

  const char separator = QLocale().decimalPoint().at(0).toLatin1();
  for (const TPropertyRow& property : FilePropertyRows(project_, profile_, separator)) {
    const int row = ValueListEditor->rowCount();
    ValueListEditor->insertRow(row);
    auto* keyItem = new QTableWidgetItem(Translated(TUserText(property.key)));
    // Only the key column is made read-only; the value cells stay editable because Save reads the
    // X shift value back from them.
    keyItem->setFlags(keyItem->flags() & ~Qt::ItemIsEditable);
    ValueListEditor->setItem(row, 0, keyItem);
    ValueListEditor->setItem(row, 1, new QTableWidgetItem(Translated(property.value)));
  }
  connect(SaveButton, &QPushButton::clicked, this, &TFilePropertyForm::Save);
}

int TFilePropertyForm::ShiftXRow() const {
  for (int row = 0; row < ValueListEditor->rowCount(); ++row)
    if (ValueListEditor->item(row, 0)->text() == Translated(TUserText(kShiftXKey))) return row;
  return -1;
}

bool TFilePropertyForm::Save() {
  const QString text = ValueListEditor->item(ShiftXRow(), 1)->text().trimmed();
  bool ok = false;
  // Parsing follows the locale, so "1,5" is accepted where the decimal point is a comma.
  // Surrounding spaces were already trimmed.
  const double metres = QLocale().toDouble(text, &ok);
  if (!ok) {
    TDialogs::Current().Tell(this, tr("'%1' is not a valid floating point value").arg(text), TTellKind::Error);
    return false;
  }
  // Far beyond any site, but never beyond what the field holds.
  const std::int64_t millimetres = std::clamp<std::int64_t>(RoundHalfEven(metres * 1000.0L), INT32_MIN, INT32_MAX);
  project_.Profile(profile_).Settings().SetStartXShift(static_cast<std::int32_t>(millimetres));
  // The callback is optional; without one the new shift is only stored.
  if (placementChanged_) placementChanged_();
  return true;
}

}  // namespace dorvane
