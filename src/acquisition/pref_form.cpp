/*
 * Builds the General Preferences window from the host's preferences and writes each change back at
 * once. List positions and radio buttons are mapped to values through fixed tables. A label choice
 * refreshes the settings window or retitles the profile axes through the host. A radar model
 * choice also goes into the profile environment and into every open profile without traces.
 * Odometer changes are stored and announced through OdometerChanged.
 */
#include "acquisition/pref_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "acquisition/settings_form.h"
#include "ui/digit_edit.h"
#include "ui/help_context.h"

namespace dorvane {
namespace {

// List positions of the label lists.
constexpr TAxisLabelMode kHorizontalItems[] = {TAxisLabelMode::Samples, TAxisLabelMode::Time, TAxisLabelMode::Depth};
// Positions in the left-axis list, which has only Samples and Time.
constexpr int kSamplesItem = 0;
constexpr int kTimeItem = 1;
// Position i of this table matches radio button i and picture name i.
constexpr TTypeGPR kTypes[] = {TTypeGPR::JEB2_125, TTypeGPR::JEB2_300, TTypeGPR::JEB2_700};

}  // namespace

TPrefForm::TPrefForm(ISettingsHost& host, TSettingsForm* settingsForm, QWidget* parent)
    : QDialog(parent, Qt::Tool), host_(host), settingsForm_(settingsForm) {
  setProperty(kHelpContextProperty, help::kPreferences);
  setWindowTitle(tr("General Preferences"));
  const TAcquisitionPreferences& prefs = host_.Preferences();
  auto* layout = new QVBoxLayout(this);

  auto* labels = new QGridLayout;
  labels->addWidget(new QLabel(tr("Label on Horizontal Axis in Settings Window"), this), 0, 0);
  horizontalList_ = new QComboBox(this);
  horizontalList_->addItems({tr("Samples"), tr("Time"), tr("Depth")});
  // A mode that matches no entry leaves the first entry, Samples, selected.
  for (int i = 0; i < 3; ++i)
    if (kHorizontalItems[i] == prefs.axisLabelMode) horizontalList_->setCurrentIndex(i);
  horizontalList_->setToolTip(
      tr("How the settings window's trace chart counts positions: samples, two-way time in nanoseconds or depth "
         "in metres"));
  connect(horizontalList_, &QComboBox::activated, this, &TPrefForm::HorizontalLabelChosen);
  labels->addWidget(horizontalList_, 0, 1);
  labels->addWidget(new QLabel(tr("Label on Left Axis in Data Window"), this), 1, 0);
  leftList_ = new QComboBox(this);
  leftList_->addItems({tr("Samples"), tr("Time")});
  leftList_->setCurrentIndex(prefs.dataAxisIsSamples ? kSamplesItem : kTimeItem);
  leftList_->setToolTip(
      tr("How profile windows label their left axis: sample numbers, or the two-way time of each sample in "
         "nanoseconds; the right axis always shows depth in metres below the null line"));
  connect(leftList_, &QComboBox::activated, this, &TPrefForm::LeftLabelChosen);
  labels->addWidget(leftList_, 1, 1);
  layout->addLayout(labels);

  auto* typeGroup = new QGroupBox(tr("Type of GPR"), this);
  auto* typeRow = new QHBoxLayout(typeGroup);
  auto* typeColumn = new QVBoxLayout;
  const QString typeNames[] = {"JEB2-125", "JEB2-300", "JEB2-700"};
  for (int i = 0; i < 3; ++i) {
    typeButtons_[i] = new QRadioButton(typeNames[i], typeGroup);
    typeButtons_[i]->setChecked(kTypes[i] == prefs.preferredType);
    const TTypeGPR type = kTypes[i];
    // Each lambda captures its own type, so clicking the second button calls TypeChosen(JEB2_300).
    connect(typeButtons_[i], &QRadioButton::clicked, this, [this, type] { TypeChosen(type); });
    typeColumn->addWidget(typeButtons_[i]);
  }
  typeRow->addLayout(typeColumn);
  picture_ = new QLabel(typeGroup);
  picture_->setFixedSize(96, 64);
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setFrameShape(QFrame::Box);
  typeRow->addWidget(picture_);
  layout->addWidget(typeGroup);
  ShowPicture(prefs.preferredType);

  auto* odometerGroup = new QGroupBox(tr("Odometer"), this);
  auto* odometerRow = new QHBoxLayout(odometerGroup);
  odometerRow->addWidget(new QLabel(tr("Step increment of odometer, mm"), odometerGroup));
  // Limited to 0 to 20000 mm; its value reaches the preferences only through OdometerLeft, which
  // is connected to the edit's Left signal.
  odometerEdit_ = new TDigitEdit(odometerGroup);
  odometerEdit_->SetMinVal(0);
  odometerEdit_->SetMaxVal(20000);
  odometerEdit_->SetValue(prefs.odometer);
  odometerEdit_->setMaximumWidth(70);
  connect(odometerEdit_, &TDigitEdit::Left, this, &TPrefForm::OdometerLeft);
  odometerRow->addWidget(odometerEdit_);
  odometerRow->addWidget(new QLabel(tr("x"), odometerGroup));
  multiplierBox_ = new QSpinBox(odometerGroup);
  multiplierBox_->setRange(1, 100);
  multiplierBox_->setValue(prefs.odometerMult);
  // Connected after setValue, so the initial value does not call MultiplierChanged.
  connect(multiplierBox_, &QSpinBox::valueChanged, this, &TPrefForm::MultiplierChanged);
  odometerRow->addWidget(multiplierBox_);
  layout->addWidget(odometerGroup);

  auto* yes = new QPushButton(tr("Yes"), this);
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(yes, 0, Qt::AlignRight);
}

void TPrefForm::HorizontalLabelChosen(int index) {
  // Clamping keeps any index inside the three-entry table; an index of -1 (no selection) becomes
  // Samples.
  host_.Preferences().axisLabelMode = kHorizontalItems[std::clamp(index, 0, 2)];
  if (settingsForm_) settingsForm_->AxisLabelModeChanged();
}

void TPrefForm::LeftLabelChosen(int index) {
  // Any index other than 0 means Time.
  host_.Preferences().dataAxisIsSamples = index == kSamplesItem;
  host_.RetitleProfileAxes();
}

void TPrefForm::TypeChosen(TTypeGPR type) {
  host_.Preferences().preferredType = type;
  // The choice is also written into the current profile environment, not only into the host's
  // preferences.
  TProfileEnvironment::Current().preferredType = type;
  ShowPicture(type);
  for (T2Dview* profile : host_.OpenProfiles()) {
    // Profiles holding traces keep their model, because their samples were recorded with it; only
    // empty ones take the type and reload their span table.
    if (profile->HasData()) continue;
    profile->Settings().SetTypeGPR(type);
    profile->Settings().LoadSpanTable();
  }
  // Refreshed only while shown; a hidden settings window is left as it is.
  if (settingsForm_ && settingsForm_->isVisible()) settingsForm_->RefreshSettings();
}

void TPrefForm::ShowPicture(TTypeGPR type) {
  const QString names[] = {"JEB2-125", "JEB2-300", "JEB2-700"};
  // The enum value picks the name by position, clamped to 0..2 so that a value outside the three
  // models gives the first or last name.
  picture_->setText(names[std::clamp(static_cast<int>(type), 0, 2)]);
}

void TPrefForm::OdometerLeft() {
  // Both fields are stored before OdometerChanged, so the host sees the step and the multiplier as
  // the window shows them.
  host_.Preferences().odometer = static_cast<int>(odometerEdit_->Value());
  host_.Preferences().odometerMult = multiplierBox_->value();
  host_.OdometerChanged();
}

void TPrefForm::MultiplierChanged(int value) {
  host_.Preferences().odometerMult = value;
  host_.OdometerChanged();
}

}  // namespace dorvane
