/*
 * A modal window that edits the active profile's settings record: RefreshSettings copies the
 * record into the widgets and then runs Commit, which writes the knots and step back, recomputes
 * the gain curve, clears the link's acceptance and redraws. Edit boxes store their value when they
 * emit Left and then refresh. Gain chart mouse handlers change knots_, show Preview while dragging
 * and Commit on release. File commands load, reset or write settings files through dialogs.
 * Refreshing and saving put back the profile's save and data-changed flags, so showing the window
 * does not make a profile look modified.
 */
#include "acquisition/settings_form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <qcustomplot.h>


#include "acquisition/gain_chart.h"
#include "acquisition/link/control_link.h"
#include "acquisition/profile_settings_loading.h"
#include "base/rounding.h"
#include "profile/file_names.h"
#include "profile/span_table.h"
#include "ui/dialog_facade.h"
#include "ui/digit_edit.h"
#include "ui/help_context.h"
#include "ui/translated_text.h"
#include "view/render/chart_ranges.h"

namespace dorvane {
namespace {

// Step given to SampleGainCurve by Preview while a knot or the whole curve is being dragged,
// before Commit computes the stored curve.
constexpr int kPreviewStep = 5;
// Pixel radius passed to KnotAtPixel, within which a press on the gain chart picks a knot.
constexpr double kKnotPickRadius = 6;

// Edit box limited to [minVal, maxVal] and capped at 60 pixels wide, shared by the speed, step and
// stacking rows.
TDigitEdit* MakeDigitEdit(QWidget* parent, double minVal, double maxVal) {
  auto* edit = new TDigitEdit(parent);
  edit->SetMinVal(minVal);
  edit->SetMaxVal(maxVal);
  edit->setMaximumWidth(60);
  return edit;
}

// Copies a range's bounds onto a chart axis, for both the amplitude and the position axis of the
// trace chart.
void SetRange(QCPAxis* axis, const TAxisRange& range) { axis->setRange(range.minimum, range.maximum); }

// The texts of the label rules, translated where the window shows them.
[[maybe_unused]] constexpr const char* kLabelRuleTexts[] = {
    QT_TRANSLATE_NOOP("dorvane::TSettingsForm", "Samples"), QT_TRANSLATE_NOOP("dorvane::TSettingsForm", "Depth, m"),
    QT_TRANSLATE_NOOP("dorvane::TSettingsForm", "Time, ns"), QT_TRANSLATE_NOOP("dorvane::TSettingsForm", ", m"),
    QT_TRANSLATE_NOOP("dorvane::TSettingsForm", ", ns")};

// Both link flags must be set again before traces flow with the new settings.
void ClearLinkFlags(ISettingsHost& host) { host.Link().ClearAcceptance(); }

}  // namespace

// Builds the whole window at once; texts_ takes the class name as its translation context, the
// same context the QT_TRANSLATE_NOOP texts above use.
TSettingsForm::TSettingsForm(ISettingsHost& host, const std::string& programDir, int language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), host_(host), programDir_(programDir),
      texts_(staticMetaObject.className()) {
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  // Must run before BuildLeftColumn, whose speed row attaches mediaMenu_ to its tool button.
  BuildMediaMenu(programDir, language);
  // Runs after the QVBoxLayout exists, because BuildMenu installs the bar through layout().
  BuildMenu();
  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  // Toolbar on top, then the column and the charts side by side; the charts get stretch factor 1
  // and take the spare width.
  layout->addWidget(BuildToolBar());
  left->addWidget(BuildLeftColumn());
  left->addStretch();
  body->addLayout(left);
  body->addWidget(BuildCharts(), 1);
  layout->addLayout(body);
  resize(550, 440);
  setProperty(kHelpContextProperty, help::kSettingsWindow);
  // F9 toggles Switch on only while the button is enabled, which RefreshSettings ties to the link
  // being open; toggle emits toggled, so SwitchToggled runs as it does for a click.
  auto* f9 = new QShortcut(Qt::Key_F9, this);
  connect(f9, &QShortcut::activated, this, [this] {
    if (switchOn_->isEnabled()) switchOn_->toggle();
  });
}

// Captions are registered through texts_ rather than set directly, so RetranslateUi can apply them
// again; "Save" and "Save as" both call SaveSettings.
void TSettingsForm::BuildMenu() {
  auto* bar = new QMenuBar(this);
  QMenu* settings = texts_.Text(bar->addMenu(QString()), QT_TR_NOOP("Se&ttings"));
  texts_.Text(settings->addAction(QString(), this, &TSettingsForm::NewSettings), QT_TR_NOOP("&New"));
  texts_.Text(settings->addAction(QString(), this, &TSettingsForm::OpenSettings), QT_TR_NOOP("&Open"));
  texts_.Text(settings->addAction(QString(), this, &TSettingsForm::SaveSettings), QT_TR_NOOP("&Save"));
  texts_.Text(settings->addAction(QString(), this, &TSettingsForm::SaveSettings), QT_TR_NOOP("Save as"));
  texts_.Text(bar->addAction(QString(), this, [this] { host_.ShowPreferences(); }), QT_TR_NOOP("General Preferences"));
  // The cast holds because the constructor made a QVBoxLayout on this dialog before calling
  // BuildMenu.
  static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
}

// Renames the existing entries by position from the media list in the new language. Each entry's
// lambda keeps the speed it captured at construction, and entries beyond the shorter of the two
// lists are left untouched.
void TSettingsForm::SetMediaLanguage(int language) {
  const std::vector<TMedium> media = LoadMedia(programDir_, language);
  const QList<QAction*> entries = mediaMenu_->actions();
  for (qsizetype i = 0; i < entries.size() && i < static_cast<qsizetype>(media.size()); ++i)
    entries[i]->setText(QString::fromStdString(media[static_cast<std::size_t>(i)].name));
}

// Applies the registered texts again; captions built from profile values, such as the window
// title, the survey suffix and the direction text, are recomputed only by RefreshSettings, so that
// runs when the window is shown.
void TSettingsForm::RetranslateUi() {
  texts_.Apply();
  if (isVisible()) RefreshSettings();  // the captions that show the profile's values
}

void TSettingsForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

// Each entry captures its medium's speed by value; choosing one puts the speed in the edit box and
// runs SpeedLeft as if the user had left the box, which stores the speed and refreshes.
void TSettingsForm::BuildMediaMenu(const std::string& programDir, int language) {
  mediaMenu_ = new QMenu(this);
  for (const TMedium& medium : LoadMedia(programDir, language)) {
    const int speed = medium.speed;
    mediaMenu_->addAction(QString::fromStdString(medium.name), this, [this, speed] {
      speedEdit_->SetValue(speed);
      SpeedLeft();
    });
  }
}

QWidget* TSettingsForm::BuildToolBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  // Adds an auto-raised tool button whose caption is registered with texts_ and whose click calls
  // the given member slot.
  const auto addButton = [&](const char* text, void (TSettingsForm::*slot)()) {
    auto* button = texts_.Text(new QToolButton(bar), text);
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, slot);
    row->addWidget(button);
  };
  addButton(QT_TR_NOOP("New"), &TSettingsForm::NewSettings);
  addButton(QT_TR_NOOP("Open"), &TSettingsForm::OpenSettings);
  addButton(QT_TR_NOOP("Save"), &TSettingsForm::SaveSettings);
  // Its text, icon and layout direction are set from the settings' direction in RefreshSettings.
  directionButton_ = new QToolButton(bar);
  directionButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  directionButton_->setAutoRaise(true);
  connect(directionButton_, &QToolButton::clicked, this, &TSettingsForm::DirectionClicked);
  row->addWidget(directionButton_);
  // Closes through CloseWindow, the same path as Esc and Enter.
  yesButton_ = texts_.Text(new QPushButton(bar), QT_TR_NOOP("&Yes"));
  connect(yesButton_, &QPushButton::clicked, this, &TSettingsForm::CloseWindow);
  row->addWidget(yesButton_);
  commentEdit_ = new QLineEdit(bar);
  texts_.Hint(commentEdit_, QT_TR_NOOP("Comment"));
  commentEdit_->setMinimumWidth(90);
  // textEdited fires only on user edits, not on the setText in RefreshSettings, so a refresh never
  // writes the caption back.
  connect(commentEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (TSettingData* settings = Settings()) settings->SetCaption(text.toStdString());
  });
  row->addWidget(commentEdit_, 1);
  bar->setProperty(kHelpContextProperty, help::kSettingsToolbar);
  return bar;
}

QWidget* TSettingsForm::BuildLeftColumn() {
  auto* column = new QWidget(this);
  column->setMaximumWidth(330);
  // A click on the empty area or a label takes the focus, so a pending edit box stores its value.
  column->setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);

  surveyGroup_ = texts_.Text(new QGroupBox(column), QT_TR_NOOP("Survey Window"));
  auto* grid = new QGridLayout(surveyGroup_);
  grid->setVerticalSpacing(0);
  surveyButtons_ = new QButtonGroup(this);
  // Radio buttons fill two columns top to bottom. With 15 items kRows is 8, so item 7 lands in row
  // 7 of column 0 and item 8 in row 0 of column 1.
  constexpr int kRows = (kSurveyItems + 1) / 2;
  for (int i = 0; i < kSurveyItems; ++i) {
    surveyItems_[i] = new QRadioButton(surveyGroup_);
    // The button id is the index, which SurveyClicked stores as the span and RefreshSettings uses
    // to check the matching item.
    surveyButtons_->addButton(surveyItems_[i], i);
    grid->addWidget(surveyItems_[i], i % kRows, i / kRows);
  }
  connect(surveyButtons_, &QButtonGroup::idClicked, this, &TSettingsForm::SurveyClicked);
  surveyGroup_->setProperty(kHelpContextProperty, help::kSurveyWindow);
  layout->addWidget(surveyGroup_);

  auto* typeGroup = texts_.Text(new QGroupBox(column), QT_TR_NOOP("Type of GPR"));
  auto* typeRow = new QHBoxLayout(typeGroup);
  typeLabel_ = new QLabel(typeGroup);
  QFont bold = typeLabel_->font();
  bold.setBold(true);
  typeLabel_->setFont(bold);
  typeRow->addWidget(typeLabel_);
  layout->addWidget(typeGroup);

  // Shown only when the settings carry a positive step of wheel; RefreshSettings sets both its
  // value and its visibility.
  odometerPanel_ = new QWidget(column);
  auto* odometerRow = new QHBoxLayout(odometerPanel_);
  odometerRow->setContentsMargins(0, 0, 0, 0);
  odometerRow->addWidget(texts_.Text(new QLabel(odometerPanel_), QT_TR_NOOP("Step of odometer, mm")));
  odometerValue_ = new QLabel(odometerPanel_);
  odometerValue_->setFont(bold);
  odometerRow->addWidget(odometerValue_);
  odometerRow->addStretch();
  layout->addWidget(odometerPanel_);

  auto* values = new QGridLayout;
  values->addWidget(texts_.Text(new QLabel(column), QT_TR_NOOP("Speed of Light in media,")), 0, 0);
  // Speed limited to 30..300; the value reaches the settings only when the box emits Left.
  speedEdit_ = MakeDigitEdit(column, 30, 300);
  connect(speedEdit_, &TDigitEdit::Left, this, &TSettingsForm::SpeedLeft);
  values->addWidget(speedEdit_, 0, 1);
  auto* mediaButton = texts_.Text(new QToolButton(column), QT_TR_NOOP("m/mks"));
  mediaButton->setMenu(mediaMenu_);
  mediaButton->setPopupMode(QToolButton::InstantPopup);
  values->addWidget(mediaButton, 0, 2);
  for (QWidget* speed : {static_cast<QWidget*>(speedEdit_), static_cast<QWidget*>(mediaButton)})
    speed->setProperty(kHelpContextProperty, help::kSpeedOfLight);
  values->addWidget(texts_.Text(new QLabel(column), QT_TR_NOOP("Step Increment")), 1, 0);
  // Step increment limited to 1..50; leaving the box runs StepLeft.
  stepEdit_ = MakeDigitEdit(column, 1, 50);
  connect(stepEdit_, &TDigitEdit::Left, this, &TSettingsForm::StepLeft);
  stepEdit_->setProperty(kHelpContextProperty, help::kStepIncrement);
  values->addWidget(stepEdit_, 1, 1);
  values->addWidget(texts_.Text(new QLabel(column), QT_TR_NOOP("Trace Stacking")), 2, 0);
  // Stacking limited to 1..150; the stored value also sets the trace chart's amplitude range.
  stackingEdit_ = MakeDigitEdit(column, 1, 150);
  connect(stackingEdit_, &TDigitEdit::Left, this, &TSettingsForm::StackingLeft);
  stackingEdit_->setProperty(kHelpContextProperty, help::kTraceStacking);
  values->addWidget(stackingEdit_, 2, 1);
  layout->addLayout(values);

  auto* range = new QHBoxLayout;
  // Filled by ShowStartStop after a commit and by Preview during a drag.
  startLabel_ = new QLabel(column);
  stopLabel_ = new QLabel(column);
  range->addWidget(startLabel_);
  range->addWidget(stopLabel_);
  layout->addLayout(range);

  // Checkable, so both checking and unchecking reach SwitchToggled; hideEvent unchecks it with the
  // signal blocked.
  switchOn_ = texts_.Text(new QPushButton(column), QT_TR_NOOP("Switch on"));
  switchOn_->setCheckable(true);
  texts_.Hint(switchOn_, QT_TR_NOOP("Live traces from the control unit (F9)"));
  connect(switchOn_, &QPushButton::toggled, this, &TSettingsForm::SwitchToggled);
  layout->addWidget(switchOn_);
  return column;
}

QWidget* TSettingsForm::BuildCharts() {
  auto* charts = new QWidget(this);
  auto* layout = new QVBoxLayout(charts);
  layout->setContentsMargins(0, 0, 0, 0);

  traceChart_ = new QCustomPlot(charts);
  traceChart_->setMinimumSize(200, 100);
  traceChart_->addGraph()->setPen(QPen(Qt::darkBlue));
  // Tick labels come from the current Scale when the chart draws, so a change of speed or label
  // mode shows at the next replot; with no profile the ticks are blank.
  traceChart_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TLabelTicker(
      [this](double p) { return Settings() ? QString::fromStdString(TraceAxisLabel(Scale(), p)) : QString(); })));
  traceChart_->xAxis->ticker()->setTickCount(4);
  traceChart_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* traceMenu = new QMenu(traceChart_);
  texts_.Text(traceMenu->addAction(QString(), this, [this] { CopyTraceChart(TPictureFormat::Bmp); }),
              QT_TR_NOOP("Copy to BMP"));
  texts_.Text(traceMenu->addAction(QString(), this, [this] { CopyTraceChart(TPictureFormat::Wmf); }),
              QT_TR_NOOP("Copy to WMF"));
  // The menu is parented to the chart and pops up at the click point mapped to screen coordinates.
  connect(traceChart_, &QWidget::customContextMenuRequested, traceMenu,
          [this, traceMenu](const QPoint& pos) { traceMenu->popup(traceChart_->mapToGlobal(pos)); });
  layout->addWidget(traceChart_, 1);

  // Position labels round the axis value with RoundHalfEven to a whole position before formatting;
  // with no profile they are blank.
  gainChart_ = new TGainChart(charts, [this](double p) {
    return Settings() ? QString::fromStdString(GainPositionLabel(Scale(), static_cast<int>(RoundHalfEven(p))))
                      : QString();
  });
  // Mouse signals are passed on as button, modifiers and chart-pixel position, the same form the
  // public gain handlers take.
  connect(gainChart_, &QCustomPlot::mousePress, this,
          [this](QMouseEvent* e) { GainMousePress(e->button(), e->modifiers(), e->position()); });
  connect(gainChart_, &QCustomPlot::mouseMove, this, [this](QMouseEvent* e) { GainMouseMove(e->position()); });
  connect(gainChart_, &QCustomPlot::mouseRelease, this, [this](QMouseEvent*) { GainMouseRelease(); });
  gainChart_->setProperty(kHelpContextProperty, help::kGainCurve);
  layout->addWidget(gainChart_, 1);
  return charts;
}

// Looks up the active profile anew on each call; it returns nullptr when no profile is open, and
// most handlers check for that first.
TSettingData* TSettingsForm::Settings() {
  T2Dview* profile = host_.ActiveProfile();
  return profile ? &profile->Settings() : nullptr;
}

// Truncates the box's value to int.
int TSettingsForm::ChosenSpeed() const { return static_cast<int>(speedEdit_->Value()); }

// Bundles what the axis label functions need; the speed comes from the box, not from the stored
// settings.
TPositionScale TSettingsForm::Scale() {
  TPositionScale scale;
  scale.settings = Settings();
  scale.mode = host_.Preferences().axisLabelMode;
  // An empty speed box counts as speed 0, and in Depth mode the labels fall back to Time.
  scale.speed = speedEdit_->text().isEmpty() ? 0 : speedEdit_->Value();
  if (scale.mode == TAxisLabelMode::Depth && speedEdit_->text().isEmpty()) scale.mode = TAxisLabelMode::Time;
  // Takes the first knot as stored, not the one with the smallest x.
  scale.firstKnotX = knots_.empty() ? 0 : knots_.front().x;
  return scale;
}

// Copies the active profile's settings into every widget, then runs Commit so the gain curve, link
// flags, start and stop labels and survey captions follow them.
void TSettingsForm::RefreshSettings() {
  T2Dview* profile = host_.ActiveProfile();
  if (!profile) return;
  TSettingData& settings = profile->Settings();
  // Both flags are captured before anything below can change them and put back at the end, so
  // showing or refreshing the window leaves a profile's unsaved state as it was.
  const bool needForSave = settings.NeedForSave();
  const bool dataChanged = profile->DataChanged();
  const TAxisLabelMode mode = host_.Preferences().axisLabelMode;

  speedEdit_->SetValue(settings.SpeedLight());
  commentEdit_->setText(QString::fromStdString(settings.Caption()));
  setWindowTitle(tr("Settings of profile: %1").arg(QString::fromStdString(settings.FileName())));
  // A span with no matching button id leaves the previous check, since button() returns nullptr.
  if (QAbstractButton* item = surveyButtons_->button(settings.Span())) item->setChecked(true);
  surveyGroup_->setTitle(tr("Survey Window") + Translated(SurveyWindowTitleSuffix(mode)));
  stepEdit_->SetValue(settings.OverStep());
  stackingEdit_->SetValue(settings.Sum());
  // The amplitude range depends on the stacking count.
  SetRange(traceChart_->yAxis, AmplitudeRange(settings.Sum()));
  if (traceChart_->graph(0)->data()->isEmpty())  // until a trace arrives, the axis spans the sampled range
    SetRange(traceChart_->xAxis, PositionRange(settings.Start(), settings.Stop()));
  // Knots are reread from the stored gain points first, so Commit here works from the settings
  // rather than from an unfinished drag.
  knots_ = KnotsOf(settings);
  traceChart_->xAxis->setLabel(Translated(TraceAxisTitle(mode)));
  Commit();
  typeLabel_->setText(Translated(TypeGPRName(static_cast<int>(settings.TypeGPR()))));
  // Once the profile has data, the survey window, step, stacking and gain curve are locked; speed,
  // comment and direction stay editable.
  const bool editable = !profile->HasData();
  surveyGroup_->setEnabled(editable);
  stepEdit_->setEnabled(editable);
  stackingEdit_->setEnabled(editable);
  gainChart_->setEnabled(editable);
  host_.UpdateCommands();
  // Switch on can be used only while the link is open.
  switchOn_->setEnabled(host_.LinkOpen());
  odometerValue_->setText(QString::number(settings.StepofWheell()));
  odometerPanel_->setVisible(settings.StepofWheell() > 0);
  const bool forth = settings.Direction() == TDirection::forth;
  directionButton_->setText(forth ? tr("Forward") : tr("Backward"));
  directionButton_->setIcon(style()->standardIcon(forth ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft));
  // Reverses the order of icon and text for Backward.
  directionButton_->setLayoutDirection(forth ? Qt::LeftToRight : Qt::RightToLeft);
  settings.SetNeedForSave(needForSave);
  profile->SetDataChanged(dataChanged);
}

// Writes the knots as gain points in index order, with both coordinates rounded, stores the step,
// and lets CommitGainCurve compute the curve. Afterwards knots_ is reread from the settings, so it
// matches the record as CommitGainCurve left it.
void TSettingsForm::Commit() {
  TSettingData* settings = Settings();
  if (!settings) return;
  TDotArray& points = settings->GainPoints();
  points.Clear();
  for (std::size_t i = 0; i < knots_.size(); ++i)
    points.Put(static_cast<int>(i), TDot{static_cast<std::int32_t>(RoundHalfEven(knots_[i].x)),
                                         static_cast<std::int32_t>(RoundHalfEven(knots_[i].y))});
  settings->SetOverStep(static_cast<std::int32_t>(stepEdit_->Value()));
  // ActiveProfile is non-null here because Settings() returned a record; whether it has data is
  // passed on.
  const TGainCurve curve = CommitGainCurve(*settings, host_.ActiveProfile()->HasData());
  // Runs on every commit, including each RefreshSettings, so any refresh makes the link wait for a
  // new acceptance.
  ClearLinkFlags(host_);
  knots_ = KnotsOf(*settings);
  ShowStartStop(curve);
  PlotCurve(curve);
  PlotKnots(false);
  // Survey captions depend on the speed in the box, so they are rebuilt after each commit.
  FillSurveyItems();
}

// Shows a curve during a drag without touching the settings: a copy of the knots is sorted by x
// (stable, so equal x keep their order), sampled at kPreviewStep, and the start and stop labels
// take the outermost knots' positions as times.
void TSettingsForm::Preview() {
  std::vector<TCurvePoint> sorted = knots_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const TCurvePoint& a, const TCurvePoint& b) { return a.x < b.x; });
  const TGainCurve curve = SampleGainCurve(sorted, kPreviewStep);
  if (TSettingData* settings = Settings(); settings && !knots_.empty()) {
    startLabel_->setText(tr("Start=%1, ns").arg(settings->PosToTime(static_cast<int>(RoundHalfEven(sorted.front().x)))));
    stopLabel_->setText(tr("Stop=%1, ns").arg(settings->PosToTime(static_cast<int>(RoundHalfEven(sorted.back().x)))));
  }
  PlotCurve(curve);
  PlotKnots(true);
}

// The labels take the curve's first and last points, not the knots; nothing changes for an empty
// curve or when no profile is open.
void TSettingsForm::ShowStartStop(const TGainCurve& curve) {
  TSettingData* settings = Settings();
  if (!settings || curve.empty()) return;
  startLabel_->setText(tr("Start=%1, ns").arg(settings->PosToTime(static_cast<int>(RoundHalfEven(curve.front().x)))));
  stopLabel_->setText(tr("Stop=%1, ns").arg(settings->PosToTime(static_cast<int>(RoundHalfEven(curve.back().x)))));
}

void TSettingsForm::PlotCurve(const TGainCurve& curve) { gainChart_->ShowCurve(curve); }

void TSettingsForm::PlotKnots(bool selected) { gainChart_->ShowKnots(knots_, selected); }

// Each radio caption is built from the label mode, the span table entry with the same index and
// the speed currently in the box.
void TSettingsForm::FillSurveyItems() {
  TSettingData* settings = Settings();
  if (!settings) return;
  const TAxisLabelMode mode = host_.Preferences().axisLabelMode;
  const long double speed = ChosenSpeed();
  for (int i = 0; i < kSurveyItems; ++i)
    surveyItems_[i]->setText(
        QString::fromStdString(SurveyWindowItemText(mode, settings->SpanTable().at(i), speed)));
}

QCustomPlot* TSettingsForm::GainChart() const { return gainChart_; }

TPlotRect TSettingsForm::GainPlotRect() const { return gainChart_->PlotRect(); }

// The order of checks picks the gesture. Shift with any button starts moving the whole curve.
// Ctrl+right on a knot deletes it if DeleteInnerKnot agrees. A press on a knot without Ctrl starts
// dragging it. A right press on empty space, with or without Ctrl, adds a knot. Ctrl+left does
// nothing.
void TSettingsForm::GainMousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos) {
  // Ignored when no profile is open, or while the chart is locked because the profile has data.
  if (!Settings() || !gainChart_->isEnabled()) return;
  const TPlotRect rect = GainPlotRect();
  const std::optional<int> knot = KnotAtPixel(knots_, rect, pos.x(), pos.y(), kKnotPickRadius);
  if (modifiers & Qt::ShiftModifier) {
    movingCurve_ = true;
    lastMouse_ = pos;
    PlotKnots(true);
    return;
  }
  if (knot && button == Qt::RightButton && (modifiers & Qt::ControlModifier)) {
    // Deleting commits at once, whereas drags commit only on release.
    if (DeleteInnerKnot(knots_, *knot)) Commit();
    return;
  }
  if (knot && !(modifiers & Qt::ControlModifier)) {
    draggedKnot_ = *knot;
    PlotKnots(false);
    gainChart_->SelectKnot(*knot);
    return;
  }
  if (!knot && button == Qt::RightButton && AddKnotAt(knots_, rect, pos.x(), pos.y())) Commit();
}

// Acts only while a press has started a knot drag or a curve move; each step previews and does not
// commit.
void TSettingsForm::GainMouseMove(QPointF pos) {
  const TPlotRect rect = GainPlotRect();
  if (draggedKnot_ >= 0) {
    DragKnot(knots_, draggedKnot_, rect, pos.x(), pos.y());
    Preview();
    gainChart_->SelectKnot(draggedKnot_);
  } else if (movingCurve_) {
    // lastMouse_ advances only on the axes MoveCurve reports as free; on the other axis the next
    // delta is still measured from the older point.
    const TCurveMove move = MoveCurve(knots_, rect, pos.x() - lastMouse_.x(), pos.y() - lastMouse_.y());
    if (move.freeX) lastMouse_.setX(pos.x());
    if (move.freeY) lastMouse_.setY(pos.y());
    Preview();
  }
}

// Ends either gesture. It clears the drag state, commits, then StackingLeft stores the stacking
// and refreshes, which commits once more from the stored points.
void TSettingsForm::GainMouseRelease() {
  if (draggedKnot_ < 0 && !movingCurve_) return;
  draggedKnot_ = -1;
  movingCurve_ = false;
  gainChart_->ClearSelection();
  Commit();
  StackingLeft();
}

// index is the radio id, 0..14, narrowed to uint8_t for the span.
void TSettingsForm::SurveyClicked(int index) {
  if (TSettingData* settings = Settings()) settings->SetSpan(static_cast<std::uint8_t>(index));
  RefreshSettings();
}

void TSettingsForm::SpeedLeft() {
  // Stores the truncated speed, then refreshes so the labels and survey captions use it.
  if (TSettingData* settings = Settings()) settings->SetSpeedLight(ChosenSpeed());
  RefreshSettings();
}

void TSettingsForm::StepLeft() {
  if (TSettingData* settings = Settings()) {
    settings->SetOverStep(static_cast<std::int32_t>(stepEdit_->Value()));
    // Stores the stacking box's value as well as the step.
    settings->SetSum(static_cast<std::int32_t>(stackingEdit_->Value()));
  }
  RefreshSettings();
}

void TSettingsForm::StackingLeft() {
  if (TSettingData* settings = Settings()) settings->SetSum(static_cast<std::int32_t>(stackingEdit_->Value()));
  RefreshSettings();
}

// New settings flip without asking; otherwise the user must confirm. The window refreshes and the
// profile redraws even when the change is declined.
void TSettingsForm::DirectionClicked() {
  TSettingData* settings = Settings();
  if (!settings) return;
  if (settings->IsNew() || ConfirmDirectionChange())
    settings->SetDirection(settings->Direction() == TDirection::forth ? TDirection::back : TDirection::forth);
  RefreshSettings();
  host_.RedrawActiveProfile();
}

// The default button is No, so pressing Enter on the question keeps the direction.
bool TSettingsForm::ConfirmDirectionChange() {
  return TDialogs::Current().Ask(
             this, tr("Direction has been saved previously. Are you sure you want to change the direction?"),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Sends only a start, on either toggle, and only with an open link whose table has been accepted;
// nothing else is sent here.
void TSettingsForm::SwitchToggled() {
  if (host_.LinkOpen() && host_.Link().TableAccepted()) host_.Link().SendStart();
}

// Counts as on only while the window is visible.
bool TSettingsForm::SwitchedOn() const { return isVisible() && switchOn_->isChecked(); }

// Sample i is placed at Start + i*OverStep; for example, start 10 and step 2 put samples at 10, 12
// and 14. The graph's data is replaced with already sorted keys.
void TSettingsForm::PreviewTrace(std::span<const std::int16_t> samples) {
  TSettingData* settings = Settings();
  if (!settings) return;
  QVector<double> x, y;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    x.push_back(settings->Start() + static_cast<double>(i) * settings->OverStep());
    y.push_back(samples[i]);
  }
  traceChart_->graph(0)->setData(x, y, true);
  // An empty trace keeps the previous x range.
  if (!x.isEmpty()) SetRange(traceChart_->xAxis, PositionRange(x.front(), x.back()));
  traceChart_->replot();
}

void TSettingsForm::AxisLabelModeChanged() {
  traceChart_->xAxis->setLabel(Translated(TraceAxisTitle(host_.Preferences().axisLabelMode)));
  if (isVisible()) RefreshSettings();
}

// Does nothing for an empty path or when no profile is open; LoadSettingsInto is given
// ConfirmDirectionChange as its question about a direction change.
void TSettingsForm::ApplySettingsFile(const QString& path) {
  T2Dview* profile = host_.ActiveProfile();
  if (!profile || path.isEmpty()) return;
  LoadSettingsInto(*profile, path, this, [this] { return ConfirmDirectionChange(); });
  RefreshSettings();
  host_.RedrawActiveProfile();  // the drawing follows the direction
}

// Refreshes only when ResetSettings reports success.
void TSettingsForm::NewSettings() {
  T2Dview* profile = host_.ActiveProfile();
  if (!profile || !ResetSettings(*profile, this)) return;
  RefreshSettings();
}

// Saving offers only .stt files, while opening also lists .zarn data files. The first dialog opens
// in the program folder; after a successful open or save the directory is left to the dialog.
QString TSettingsForm::ChooseSettingsFile(bool save, const QString& title) {
  TFileChoice choice;
  choice.save = save;
  choice.title = title;
  choice.filter = save ? tr("Settings (*.stt);;All (*.*)")
                       : tr("Settings for GPR (*.stt);;GPR Data Files (*.zarn);;all (*.*)");
  choice.defaultSuffix = "stt";
  if (openDialogsInProgramDir_) choice.directory = QString::fromStdString(programDir_);
  return TDialogs::Current().ChooseFile(this, choice);
}

void TSettingsForm::OpenSettings() {
  if (!Settings()) return;
  const QString path = ChooseSettingsFile(false, tr("Open"));
  if (path.isEmpty()) return;
  ApplySettingsFile(path);
  // Set after any chosen path, whatever the load did.
  openDialogsInProgramDir_ = false;
}

// Turns an exception from SaveToFile into an error message and a false result instead of letting
// it propagate.
bool TSettingsForm::WriteSettingsFile(TSettingData& settings, const QString& path) {
  try {
    settings.SaveToFile(path.toStdString());
    return true;
  } catch (const std::exception& error) {
    TDialogs::Current().Tell(this, ErrorText(error), TTellKind::Error);
    return false;
  }
}

// Both "Save" and "Save as" write a settings file beside the profile; neither changes where the profile
// itself is saved nor whether it still needs saving.
void TSettingsForm::SaveSettings() {
  T2Dview* profile = host_.ActiveProfile();
  if (!profile) return;
  const QString path = ChooseSettingsFile(true, tr("Save current settings"));
  if (path.isEmpty()) return;
  TSettingData& settings = profile->Settings();
  // Whatever SaveToFile does to the file name and the two flags is undone below, whether or not
  // the write succeeded.
  const std::string fileName = settings.FileName();
  const bool needForSave = settings.NeedForSave();
  const bool dataChanged = profile->DataChanged();
  if (WriteSettingsFile(settings, path)) openDialogsInProgramDir_ = false;
  settings.SetFileName(fileName);
  settings.SetNeedForSave(needForSave);
  profile->SetDataChanged(dataChanged);
  RefreshSettings();
}

// Suggests the profile's file name without its extension, and paints the chart at its current
// widget size; write errors are shown as a message.
void TSettingsForm::CopyTraceChart(TPictureFormat format) {
  const bool bitmap = format == TPictureFormat::Bmp;
  TSettingData* settings = Settings();
  TFileChoice choice;
  choice.save = true;
  choice.title = bitmap ? tr("Export to BitMap") : tr("Export to Windows Metafile");
  choice.filter = bitmap ? tr("Bitmaps (*.bmp)") : tr("Metafiles (*.wmf)");
  choice.defaultSuffix = bitmap ? "bmp" : "wmf";
  if (settings) choice.selectedFile = QString::fromStdString(WithoutExtension(settings->FileName()));
  const QString path = TDialogs::Current().ChooseFile(this, choice);
  if (path.isEmpty()) return;
  try {
    const QSize size = traceChart_->size();
    WritePicture(path, format, size,
                 [this, size](QCPPainter& painter) { traceChart_->toPainter(&painter, size.width(), size.height()); });
  } catch (const std::exception& error) {
    TDialogs::Current().Tell(this, ErrorText(error), TTellKind::Error);
  }
}

// Moving focus to Yes first takes it away from any edit box, so a pending value is stored before
// the dialog closes.
void TSettingsForm::CloseWindow() {
  yesButton_->setFocus();
  accept();
}

// Esc, Return and Enter all accept rather than reject, through CloseWindow.
void TSettingsForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    CloseWindow();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Refreshes before the base show, so the window appears with current values.
void TSettingsForm::showEvent(QShowEvent* event) {
  RefreshSettings();
  QDialog::showEvent(event);
}

// Unchecks Switch on each time the window hides, so SwitchedOn stays false until the user checks
// it again.
void TSettingsForm::hideEvent(QHideEvent* event) {
  // Releasing by hiding is not a user's press: nothing is sent.
  const QSignalBlocker quiet(switchOn_);
  switchOn_->setChecked(false);
  QDialog::hideEvent(event);
}

}  // namespace dorvane
