// The common shape of a tool's modal dialog: caption edit, "Executing" check box, the OK button and a second
// button that reads "Cancel" while adding and "Restore" otherwise. A concrete dialog puts its parameter
// controls into ParameterLayout(), loads them in LoadParameters() and calls ParameterChanged() after storing
// a changed value in its tool.
#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace dorvane {

class TCommonTool;

class TToolDialog : public QDialog {
  Q_OBJECT

 public:
  TToolDialog(TCommonTool& tool, QWidget* parent);
  ~TToolDialog() override;

  TCommonTool& Tool() const { return tool_; }
  bool Ready() const { return ready_; }
  void SetReady(bool ready) { ready_ = ready; }
  bool Adding() const { return adding_; }
  // Stores the mode and sets the two buttons from it.
  void SetAdding(bool adding);
  // The host's open-dialog count was raised for this dialog; hiding or destroying it lowers it once.
  void CountAsOpen() { countedOpen_ = true; }

  QLineEdit* CaptionEdit() const { return captionEdit_; }
  QCheckBox* ExecutingBox() const { return executingBox_; }
  QPushButton* OkButton() const { return okButton_; }
  QPushButton* SecondButton() const { return secondButton_; }

  // What happens on show: language switch, controls from the tool, ready.
  void RunShowSteps();
  void ExecutingClicked();
  virtual void SecondButtonClicked();
  // Sets the texts of the dialog (the two buttons follow Adding); a concrete dialog calls this base first.
  // The tool calls it once its dialog is built, a language switch on every show.
  virtual void RetranslateUi();

 protected:
  // "Executing" into the tool, then a re-run; a dialog whose tool takes an edited value only here stores it first.
  virtual void TakeExecuting() { ExecutingClicked(); }
  QVBoxLayout* ParameterLayout() const { return parameterLayout_; }
  // A dialog of a fixed client size: its controls are packed closely to fit it.
  void SetClientSize(int width, int height);
  virtual void LoadParameters() {}
  // Bottom right of the screen, as the rectifier, comparator and adaptive filter dialogs sit.
  virtual void PlaceOnScreen();
  virtual void EscapePressed() { reject(); }
  // A control changed while ready: the second button offers Restore.
  virtual void OfferRestore();
  // After the tool stored a changed parameter: offer Restore and notify the host.
  void ParameterChanged();
  // After a Restore: "Cancel" while adding, disabled "Restore" otherwise.
  virtual void AfterRestore();

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CaptionEdited();
  void ReleaseOpenCount();

  TCommonTool& tool_;
  bool ready_ = false;
  bool adding_ = false;
  bool countedOpen_ = false;
  bool placed_ = false;
  QLineEdit* captionEdit_;
  QCheckBox* executingBox_;
  QPushButton* okButton_;
  QPushButton* secondButton_;
  QVBoxLayout* parameterLayout_;
};

}  // namespace dorvane
