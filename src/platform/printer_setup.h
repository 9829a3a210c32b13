// The printer set-up dialog: the printer, the paper and the orientation that printing would use.
// It sets things up and prints nothing; OK keeps the choices for the rest of the session, Cancel
// leaves them as they were.
#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QComboBox;
class QDialogButtonBox;
class QRadioButton;

namespace krvg {

struct PrinterChoices {
  QString Printer;  // empty: the system's default printer
  QPageSize::PageSizeId Paper = QPageSize::A4;
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
};

class PrinterSetupDialog : public QDialog {
 public:
  // `printers`: the names of the installed printers, the default first (none: the printer box
  // says so and is disabled, while paper and orientation can still be chosen).
  PrinterSetupDialog(const QStringList& printers, const PrinterChoices& current, QWidget* parent = nullptr);

  // What the boxes show now.
  PrinterChoices Choices() const;

  QComboBox* PrinterBox() const { return printerBox_; }
  QComboBox* PaperBox() const { return paperBox_; }
  QRadioButton* LandscapeOption() const { return landscape_; }
  QDialogButtonBox* Buttons() const { return buttons_; }

 private:
  QComboBox* printerBox_ = nullptr;
  QComboBox* paperBox_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  bool hasPrinters_ = false;
};

// Shows the dialog modally over `parent` with the installed printers and the session's choices;
// on OK the choices are kept for the next time.
void ShowPrinterSetupDialog(QWidget* parent);

}  // namespace krvg
