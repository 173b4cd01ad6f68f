/*
 * Builds and runs the marker editor for one profile. The constructor places one TEditString row
 * per marker under a bold header, at fixed pixel positions taken from kColumns, inside a scroll
 * area, adds OK and Cancel below it, and restores the saved window place, which the destructor
 * writes back. accept reads every row through ReadRows, which stops at the first bad box with a
 * warning and puts the focus on that box; only when every row passes are the markers written into
 * the profile's list and the profile flagged for saving. RetranslateUi sets every caption and runs
 * again whenever the language changes.
 */
#include "view/topo_form.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>

#include "base/cp1251.h"
#include "base/ini_file.h"
#include "base/rounding.h"
#include "profile/profile_container.h"
#include "profile/stream_string.h"
#include "ui/dialog_facade.h"
#include "ui/digit_edit.h"
#include "ui/help_context.h"
#include "ui/window_position.h"

namespace dorvane {
namespace {

constexpr int kRowLeft = 10;
constexpr int kRowWidth = 525;
constexpr int kRowHeight = 23;
constexpr int kFirstRowTop = 33;
constexpr int kBottomPanel = 49;
// A wide bound for the trace box; ReadRows checks against the profile's last trace.
constexpr double kTraceLimit = 2'000'000'000;
// A wide bound for the shift boxes; ReadRows checks that the shift fits 16-bit hundredths.
constexpr double kShiftLimit = 2'000'000'000;

// The left edge and width of the five columns of a row, shared by the header; the number, trace and shift
// columns are as wide as their bold captions in either language.
struct TColumn {
  int left;
  int width;
};
// Columns: number, trace, horizontal shift, vertical shift, description. Each left edge is the
// previous left + width + 2 (4 + 22 + 2 = 28), leaving a gap for the header's separator lines.
constexpr TColumn kColumns[5] = {{4, 22}, {28, 52}, {82, 88}, {172, 88}, {262, 260}};

TDigitEdit* MakeNumberBox(QWidget* row, int column, double minimum, double maximum, bool decimals) {
  auto* box = new TDigitEdit(row);
  box->SetMinVal(minimum);
  box->SetMaxVal(maximum);
  box->SetAvailableDecimal(decimals);
  // One flag controls both decimals and sign: the shift boxes get both, the trace box neither.
  box->SetAvailableSign(decimals);
  box->setGeometry(kColumns[column].left, 1, kColumns[column].width, kRowHeight - 2);
  return box;
}

// A real in the shortest general notation, with the locale's separator.
QString ShortReal(double value) {
  // Up to 15 significant digits with no trailing zeros: a stored shift of 125 hundredths shows as
  // 1.25.
  return QString::number(value, 'g', 15).replace('.', TDigitEdit::DecimalSeparator());
}

// The box's number after the rules a box applies when it loses the focus; nothing when it holds text that is
// not a number.
std::optional<double> NumberOf(TDigitEdit& box) {
  QString text = box.text().trimmed();
  if (!text.isEmpty()) {
    bool ok = false;
    // Only checks the syntax; commas are read as points so either separator passes. An empty box
    // is not refused here.
    text.replace(',', '.').toDouble(&ok);
    if (!ok) return std::nullopt;
  }
  box.Clamp();
  return box.Value();
}

}  // namespace

TEditString::TEditString(int index, const TMarkTopo& marker, QWidget* parent) : QWidget(parent) {
  // A fixed size, so rows stacked kRowHeight apart line up exactly with the header columns.
  setFixedSize(kRowWidth, kRowHeight);
  // Shows the zero-based index, the same number the warnings in ReadRows give.
  number_ = new QLabel(QString::number(index), this);
  number_->setGeometry(kColumns[0].left, 3, kColumns[0].width, kRowHeight - 4);
  trace_ = MakeNumberBox(this, 1, 0, kTraceLimit, false);
  shiftHor_ = MakeNumberBox(this, 2, -kShiftLimit, kShiftLimit, true);
  shiftVer_ = MakeNumberBox(this, 3, -kShiftLimit, kShiftLimit, true);
  description_ = new QLineEdit(this);
  description_->setGeometry(kColumns[4].left, 1, kColumns[4].width, kRowHeight - 2);
  trace_->setText(QString::number(marker.Trace));
  // Shifts are stored in hundredths of a metre and shown in metres.
  shiftHor_->setText(ShortReal(marker.ShiftHor / 100.0));
  shiftVer_->setText(ShortReal(marker.ShiftVer / 100.0));
  description_->setText(QString::fromStdString(marker.Description));
}

TTopo_Form::TTopo_Form(T2Dview& profile, TIniFile& configuration, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      profile_(profile),
      configuration_(configuration) {
  setProperty(kHelpContextProperty, help::kMarkerEditor);
  setObjectName("Topo_Form");
  auto* scroll = new QScrollArea(this);
  auto* content = new QWidget(scroll);
  const auto& markers = profile.Settings().Markers().TopoDataArray();
  // Header band plus one row height per marker plus a 10-pixel margin: 4 markers give 33 + 92 + 10
  // = 135. This fixed size is what the scroll area scrolls.
  content->setFixedSize(kRowLeft * 2 + kRowWidth, kFirstRowTop + kRowHeight * static_cast<int>(markers.size()) + 10);

  auto* header = new QFrame(content);
  header->setGeometry(kRowLeft, 10, kRowWidth, kRowHeight);
  for (int column = 0; column < 5; ++column) {
    headers_[column] = new QLabel(header);
    QFont bold = headers_[column]->font();
    bold.setBold(true);
    headers_[column]->setFont(bold);
    headers_[column]->setGeometry(kColumns[column].left, 3, kColumns[column].width, kRowHeight - 4);
    if (column > 0) {
      auto* line = new QFrame(header);
      line->setFrameShape(QFrame::VLine);
      line->setFrameShadow(QFrame::Sunken);
      // A sunken line in the 2-pixel gap before each column after the first.
      line->setGeometry(kColumns[column].left - 2, 0, 2, kRowHeight);
    }
  }
  for (std::size_t i = 0; i < markers.size(); ++i) {
    auto* row = new TEditString(static_cast<int>(i), markers[i], content);
    // Row i sits at 33 + 23 × i, directly under the header, which covers 10 to 33.
    row->move(kRowLeft, kFirstRowTop + kRowHeight * static_cast<int>(i));
    rows_.push_back(row);
  }
  scroll->setWidget(content);

  auto* bottom = new QWidget(this);
  bottom->setFixedHeight(kBottomPanel);
  ok_ = new QPushButton(bottom);
  // The default button, so Enter also goes through accept and its checks.
  ok_->setDefault(true);
  cancel_ = new QPushButton(bottom);
  auto* buttons = new QHBoxLayout(bottom);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  layout->addWidget(bottom);
  // Connected to the overridden accept, so the rows are checked before the dialog closes.
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // Runs after every header label and button exists, since it sets all their texts.
  RetranslateUi();
  RestoreWindowPosition(*this, configuration_, kMarkerEditorSection.name, DialogWindowDefaults(),
                        kMarkerEditorSection.keys);
  KeepOnScreen(*this);
}

TTopo_Form::~TTopo_Form() {
  const TWindowPlacement place = CaptureWindowPlacement(*this);
  try {
    configuration_.WriteInteger(kMarkerEditorSection.name, "Left", place.left);
    configuration_.WriteInteger(kMarkerEditorSection.name, "Top", place.top);
    configuration_.WriteInteger(kMarkerEditorSection.name, "Width", place.width);
    configuration_.WriteInteger(kMarkerEditorSection.name, "Height", place.height);
  } catch (const TIniWriteError&) {
    // The place is a convenience; the main window tells about a configuration it cannot write when it exits.
  }
}

void TTopo_Form::RetranslateUi() {
  setWindowTitle(tr("Edit of Markers"));
  const QString captions[5] = {tr("#"), tr("Trace"), tr("Shift Hor"), tr("Shift Ver"), tr("Description of marker")};
  for (int column = 0; column < 5; ++column) headers_[column]->setText(captions[column]);
  ok_->setText(tr("OK"));
  cancel_->setText(tr("Cancel"));
}

void TTopo_Form::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

bool TTopo_Form::ReadRows(std::vector<TMarkTopo>& markers) {
  // The highest trace a marker may take: the profile's last trace, but no more than the 16-bit
  // field holds. With no traces this is -1, and any trace is refused.
  const int lastTrace = std::min(profile_.NumTraces() - 1, static_cast<int>(std::numeric_limits<std::int16_t>::max()));
  // Warns, puts the focus on the offending box and returns false, so each failure is a single
  // return.
  const auto tell = [this](int row, QWidget* box, const QString& text) {
    TDialogs::Current().Tell(this, tr("Marker %1: %2").arg(row).arg(text), TTellKind::Warning);
    box->setFocus();
    return false;
  };
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int row = static_cast<int>(i);
    TEditString& edits = *rows_[i];
    TMarkTopo marker;
    const std::optional<double> trace = NumberOf(*edits.DigitEdit1());
    if (!trace) return tell(row, edits.DigitEdit1(), tr("the trace \"%1\" is not a number.").arg(edits.DigitEdit1()->text()));
    if (*trace > lastTrace)
      return tell(row, edits.DigitEdit1(),
                  lastTrace < 0 ? tr("the profile holds no trace to put trace %1 on.").arg(*trace)
                                : tr("trace %1 lies beyond the profile (its last trace is %2).").arg(*trace).arg(lastTrace));
    // After the check the value is at most lastTrace, which fits 16 bits.
    marker.Trace = static_cast<std::int16_t>(*trace);
    const std::pair<TDigitEdit*, std::int16_t*> shifts[] = {{edits.DigitEdit2(), &marker.ShiftHor},
                                                            {edits.DigitEdit3(), &marker.ShiftVer}};
    for (const auto& [box, field] : shifts) {
      const std::optional<double> metres = NumberOf(*box);
      if (!metres) return tell(row, box, tr("the shift \"%1\" is not a number.").arg(box->text()));
      // Metres to hundredths with halves rounded to even: 0.125 becomes 12 and 0.375 becomes 38.
      const std::int64_t hundredths = RoundHalfEven(static_cast<long double>(*metres) * 100);
      // Values outside the 16-bit range are refused before the cast.
      if (hundredths < std::numeric_limits<std::int16_t>::min() || hundredths > std::numeric_limits<std::int16_t>::max())
        return tell(row, box, tr("the shift %1 does not fit; a shift lies between -327.67 and 327.67.").arg(box->text()));
      *field = static_cast<std::int16_t>(hundredths);
    }
    marker.Description = edits.Edit()->text().toStdString();
    // The description is checked in the encoding a profile file stores: first its byte length,
    // then a round trip back to UTF-8, which differs when a character has no Windows-1251 byte.
    const std::string stored = Utf8ToCp1251(marker.Description);
    if (stored.size() > kStreamStringLimit)
      return tell(row, edits.Edit(), tr("the description is %1 characters long; a profile keeps at most %2.")
                                         .arg(stored.size())
                                         .arg(kStreamStringLimit));
    if (Cp1251ToUtf8(stored) != marker.Description)
      return tell(row, edits.Edit(), tr("the description holds characters a profile file cannot keep."));
    // Markers are appended in row order, so index i here is list index i in accept.
    markers.push_back(std::move(marker));
  }
  return true;
}

void TTopo_Form::accept() {
  std::vector<TMarkTopo> markers;
  if (!ReadRows(markers)) return;
  TTopoData& list = profile_.Settings().Markers();
  // When the edited markers equal the stored ones, nothing is written and the save flag is left as
  // it is.
  if (markers != list.TopoDataArray()) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
      const TMarkTopo& m = markers[i];
      // Overwrites each marker in place by index; there is one row per stored marker. EditMarker
      // takes the vertical shift before the horizontal one.
      list.EditMarker(static_cast<int>(i), m.Trace, m.Description, m.ShiftVer, m.ShiftHor);
    }
    // Markers are kept in the profile file: the profile, not only its tool list, has changes to save.
    profile_.Settings().SetNeedForSave(true);
  }
  // Reached only after every row has been read; a failed ReadRows returns earlier and leaves the
  // dialog open.
  QDialog::accept();
}

}  // namespace dorvane
