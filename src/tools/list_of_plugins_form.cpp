/*
 * Lists the registry's tools in registry order and shows the chosen row's description in the
 * form's language; Apply, a double click or Cancel closes the dialog, and the caller reads
 * SelectedName afterwards.
 */
#include "tools/list_of_plugins_form.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "tools/list_of_tools.h"
#include "ui/help_context.h"

namespace dorvane {

TListOfPluginsForm::TListOfPluginsForm(const TListOfTools& registry, std::int32_t language, QWidget* parent)
    : QDialog(parent), registry_(registry), language_(language) {
  setProperty(kHelpContextProperty, help::kListOfTools);
  setWindowTitle(tr("ListOfPlugins"));
  list_ = new QListWidget(this);
  // Every index from 0 to Count() - 1 succeeds in GetToolName, so list row i is registry tool i,
  // which ShowSelected relies on when it asks for a description by row.
  for (int i = 0; i < registry.Count(); ++i) {
    std::string name;
    if (registry.GetToolName(i, name)) list_->addItem(QString::fromStdString(name));
  }
  auto* caption = new QLabel(tr("Description: "), this);
  description_ = new QLabel(this);
  description_->setWordWrap(true);
  description_->setMinimumHeight(60);
  description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  applyButton_ = new QPushButton(tr("Apply Tool"), this);
  // Apply stays off until ShowSelected sees a row.
  applyButton_->setEnabled(false);
  applyButton_->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"), this);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(applyButton_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(caption);
  layout->addWidget(description_);
  layout->addLayout(buttons);
  resize(360, 320);

  // A click or the arrow keys choose the tool.
  connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
    // Accepts only when a row is current.
    if (list_->currentRow() >= 0) accept();
  });
  connect(applyButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TListOfPluginsForm::SelectedName() const {
  const QListWidgetItem* item = list_->currentItem();
  return item != nullptr ? item->text() : QString();
}

void TListOfPluginsForm::ShowSelected() {
  const int row = list_->currentRow();
  // No row (an empty list or a cleared selection) leaves the description and the button as they
  // were.
  if (row < 0) return;
  std::string text;
  // A failed lookup keeps the previous description; Apply is enabled either way.
  if (registry_.GetDescription(row, language_, text)) description_->setText(QString::fromStdString(text));
  applyButton_->setEnabled(true);
}

void TListOfPluginsForm::keyReleaseEvent(QKeyEvent* event) {
  // The arrow keys already move the current row; refreshing again on their release shows the same
  // row's text twice.
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) ShowSelected();
  QDialog::keyReleaseEvent(event);
}

}  // namespace dorvane
