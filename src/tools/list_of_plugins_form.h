// TListOfPluginsForm: the window in which the user picks a registered tool to add to a chain.
#pragma once
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace dorvane {

class TListOfTools;

class TListOfPluginsForm final : public QDialog {
  Q_OBJECT

 public:
  TListOfPluginsForm(const TListOfTools& registry, std::int32_t language, QWidget* parent = nullptr);

  QListWidget* List() const { return list_; }
  QLabel* Description() const { return description_; }
  QPushButton* ApplyButton() const { return applyButton_; }
  // Name of the selected tool, empty when none.
  QString SelectedName() const;

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void ShowSelected();

  const TListOfTools& registry_;
  std::int32_t language_;
  QListWidget* list_;
  QLabel* description_;
  QPushButton* applyButton_;
};

}  // namespace dorvane
