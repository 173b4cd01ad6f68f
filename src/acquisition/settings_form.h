// TSettingsForm: the acquisition settings window. It edits the active profile's settings record, lets the
// user draw the gain curve, previews live traces with "Switch on", loads and saves settings files, and
// clears the link's acknowledgements on every commit so the unit gets the new tables.
#pragma once
#include <QDialog>

#include <array>
#include <cstdint>
#include <span>

#include "ui/picture_export.h"
#include <vector>

#include "acquisition/link/axis_labels.h"
#include "acquisition/link/gain_curve.h"
#include "acquisition/link/knot_editing.h"
#include "acquisition/settings_host.h"
#include "ui/window_texts.h"

class QButtonGroup;
class QCustomPlot;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace dorvane {

class TDigitEdit;
class TGainChart;

class TSettingsForm final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kSurveyItems = 15;  // survey windows of a radar model

  TSettingsForm(ISettingsHost& host, const std::string& programDir, int language, QWidget* parent = nullptr);

  void RefreshSettings();
  void ApplySettingsFile(const QString& path);
  void PreviewTrace(std::span<const std::int16_t> samples);
  bool SwitchedOn() const;
  // The axis-label preference changed: retitle and refresh when shown.
  void AxisLabelModeChanged();

  // Settings file commands.
  void NewSettings();
  void OpenSettings();
  // "Save" and "Save as": a settings file; the profile keeps its own name and unsaved state.
  void SaveSettings();
  // "Copy to BMP" and "Copy to WMF" of the trace chart's menu.
  void CopyTraceChart(TPictureFormat format);
  // The names of the media menu's entries from span.cfg's section of `language`; their speeds stay.
  void SetMediaLanguage(int language);

  // Parts exposed to the window tests.
  TDigitEdit* SpeedEdit() const { return speedEdit_; }
  TDigitEdit* StepEdit() const { return stepEdit_; }
  TDigitEdit* StackingEdit() const { return stackingEdit_; }
  QPushButton* SwitchOnButton() const { return switchOn_; }
  QToolButton* DirectionButton() const { return directionButton_; }
  QGroupBox* SurveyGroup() const { return surveyGroup_; }
  QRadioButton* SurveyItem(int index) const { return surveyItems_.at(index); }
  QCustomPlot* GainChart() const;
  QCustomPlot* TraceChart() const { return traceChart_; }
  QMenu* MediaMenu() const { return mediaMenu_; }
  QLabel* StartLabel() const { return startLabel_; }
  QLabel* StopLabel() const { return stopLabel_; }
  QLineEdit* CommentEdit() const { return commentEdit_; }
  const std::vector<TCurvePoint>& Knots() const { return knots_; }
  TPlotRect GainPlotRect() const;
  // Mouse handling of the gain chart in chart pixels.
  void GainMousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos);
  void GainMouseMove(QPointF pos);
  void GainMouseRelease();

 protected:
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* BuildToolBar();
  QWidget* BuildLeftColumn();
  QWidget* BuildCharts();
  void BuildMenu();
  void RetranslateUi();
  void BuildMediaMenu(const std::string& programDir, int language);
  TSettingData* Settings();
  TPositionScale Scale();
  void Commit();
  void Preview();
  void ShowStartStop(const TGainCurve& curve);
  void PlotCurve(const TGainCurve& curve);
  void PlotKnots(bool selected);
  bool ConfirmDirectionChange();
  void FillSurveyItems();
  void SpeedLeft();
  void StepLeft();
  void StackingLeft();
  void SurveyClicked(int index);
  void DirectionClicked();
  void SwitchToggled();
  void CloseWindow();
  QString ChooseSettingsFile(bool save, const QString& title);
  bool WriteSettingsFile(TSettingData& settings, const QString& path);
  int ChosenSpeed() const;

  ISettingsHost& host_;
  std::vector<TCurvePoint> knots_;
  int draggedKnot_ = -1;
  bool movingCurve_ = false;
  QPointF lastMouse_;
  bool openDialogsInProgramDir_ = true;
  std::string programDir_;
  TWindowTexts texts_;

  QLineEdit* commentEdit_ = nullptr;
  QToolButton* directionButton_ = nullptr;
  QPushButton* yesButton_ = nullptr;
  QGroupBox* surveyGroup_ = nullptr;
  QButtonGroup* surveyButtons_ = nullptr;
  std::array<QRadioButton*, kSurveyItems> surveyItems_{};
  QLabel* typeLabel_ = nullptr;
  QWidget* odometerPanel_ = nullptr;
  QLabel* odometerValue_ = nullptr;
  TDigitEdit* speedEdit_ = nullptr;
  QMenu* mediaMenu_ = nullptr;
  TDigitEdit* stepEdit_ = nullptr;
  TDigitEdit* stackingEdit_ = nullptr;
  QLabel* startLabel_ = nullptr;
  QLabel* stopLabel_ = nullptr;
  QPushButton* switchOn_ = nullptr;
  QCustomPlot* traceChart_ = nullptr;
  TGainChart* gainChart_ = nullptr;
};

}  // namespace dorvane
