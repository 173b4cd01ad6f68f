// The lights "Rx", "Tx" and "Bt" of the serial link, shown at the right end of the top toolbar.
#pragma once
#include <QWidget>
#include <array>

namespace dorvane {

class TAnnunciator final : public QWidget {
  Q_OBJECT
 public:
  enum TLight { Rx = 0, Tx = 1, Bt = 2 };
  explicit TAnnunciator(QWidget* parent = nullptr);
  void SetLit(TLight light, bool lit);
  bool IsLit(TLight light) const { return lit_[light]; }
  QSize sizeHint() const override { return {132, 22}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<bool, 3> lit_{};
};

}  // namespace dorvane
