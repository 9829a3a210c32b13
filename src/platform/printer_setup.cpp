/*
 * Builds a modal print set-up dialog for choosing a printer, a paper size and an orientation, and
 * keeps the accepted choices in one static record. ShowPrinterSetupDialog collects the installed
 * printer names with the default first and seeds the dialog from that record. When OK is pressed,
 * it overwrites the record with Choices(). Nothing is printed here; the choices are only stored
 * for the next opening.
 */
#include "platform/printer_setup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

namespace krvg {

namespace {

// The paper sizes offered, the usual office sizes.
constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::A4,    QPageSize::Letter, QPageSize::Legal,
                                            QPageSize::A3,    QPageSize::A5,     QPageSize::B5,
                                            QPageSize::Executive};

// A function-local static is created on the first call and shared by every later call, so accepted
// choices persist between openings of the dialog.
PrinterChoices& SessionChoices() {
  static PrinterChoices choices;
  return choices;
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(const QStringList& printers, const PrinterChoices& current, QWidget* parent)
    : QDialog(parent), hasPrinters_(!printers.isEmpty()) {
  setWindowTitle("Print Setup");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* printerGroup = new QGroupBox("Printer", this);
  auto* printerForm = new QFormLayout(printerGroup);
  printerBox_ = new QComboBox(printerGroup);
  if (hasPrinters_) {
    printerBox_->addItems(printers);
    const int chosen = printers.indexOf(current.Printer);
    // A saved printer that is not in the list, or an empty one, gives -1 here and falls back to
    // the first name, which ShowPrinterSetupDialog makes the default printer when there is one.
    printerBox_->setCurrentIndex(chosen < 0 ? 0 : chosen);
  } else {
    printerBox_->addItem("No printer is installed");
    printerBox_->setEnabled(false);
  }
  printerForm->addRow("&Name:", printerBox_);

  auto* paperGroup = new QGroupBox("Paper", this);
  auto* paperForm = new QFormLayout(paperGroup);
  paperBox_ = new QComboBox(paperGroup);
  // Each item carries its page size id as int data, so Choices reads the id back rather than the
  // display name.
  for (QPageSize::PageSizeId id : kPapers) paperBox_->addItem(QPageSize::name(id), static_cast<int>(id));
  const int paper = paperBox_->findData(static_cast<int>(current.Paper));
  // A saved paper not among kPapers falls back to the first entry, A4.
  paperBox_->setCurrentIndex(paper < 0 ? 0 : paper);
  paperForm->addRow("Si&ze:", paperBox_);

  auto* orientationGroup = new QGroupBox("Orientation", this);
  auto* orientationLayout = new QVBoxLayout(orientationGroup);
  portrait_ = new QRadioButton("P&ortrait", orientationGroup);
  landscape_ = new QRadioButton("&Landscape", orientationGroup);
  orientationLayout->addWidget(portrait_);
  orientationLayout->addWidget(landscape_);
  (current.Orientation == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* lower = new QHBoxLayout;
  lower->addWidget(paperGroup, 2);
  lower->addWidget(orientationGroup, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(printerGroup);
  layout->addLayout(lower);
  layout->addWidget(buttons_);
  // The size is fixed at the layout's own height and at least 420 pixels wide.
  setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

PrinterChoices PrinterSetupDialog::Choices() const {
  PrinterChoices choices;
  // With no printers, Printer stays empty instead of taking the placeholder text.
  if (hasPrinters_) choices.Printer = printerBox_->currentText();
  choices.Paper = static_cast<QPageSize::PageSizeId>(paperBox_->currentData().toInt());
  choices.Orientation = landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
  return choices;
}

void ShowPrinterSetupDialog(QWidget* parent) {
  QStringList printers;
  const QString defaultPrinter = QPrinterInfo::defaultPrinterName();
  if (!defaultPrinter.isEmpty()) printers << defaultPrinter;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    if (name != defaultPrinter) printers << name;
  PrinterSetupDialog dialog(printers, SessionChoices(), parent);
  // Cancel or closing the window leaves the session record as it was.
  if (dialog.exec() == QDialog::Accepted) SessionChoices() = dialog.Choices();
}

}  // namespace krvg
