/*
 * Builds the initial standard Gazette page in code and writes it, with the two pictures it shows,
 * into Files/Gazette. StandardIssue places text boxes, rules, a framed note, two image slots and
 * two links at fixed positions; DrawHarbour and DrawChart paint their pictures at whatever size
 * Render hands them. AuthorGazette saves the page and checks it by reading it back, then renders
 * each picture at 320 by 200, saves it as PNG content under a .krvg name and checks that it loads
 * as an image. The first failure ends the run and is returned as text.
 */
#include "gazette_author.h"

#include <cmath>
#include <system_error>

#include "drawing.h"

namespace krvg::gazette {

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kPaper = 0x00E8F4F8;  // a warm newsprint
constexpr uint32_t kInk = 0x00202020;
constexpr uint32_t kRuleInk = 0x00404040;
constexpr uint32_t kNavy = 0x00602810;
constexpr uint32_t kNoteFill = 0x00D8ECF4;

// Fills one GazetteTextBox; boxes set no font of their own fall back to Times New Roman, and only
// the footer passes Arial.
GazetteTextBox Text(int32_t left, int32_t top, int32_t width, int32_t height, int points, bool bold, bool italic,
                    uint32_t colour, std::string caption, std::string font = "Times New Roman") {
  GazetteTextBox box;
  box.Left = left;
  box.Top = top;
  box.Width = width;
  box.Height = height;
  box.FontSize = points;
  box.Bold = bold;
  box.Italic = italic;
  box.TextColor = colour;
  box.FontName = std::move(font);
  box.Caption = std::move(caption);
  return box;
}

// The first picture: the harbour of Ostvale with a plant's chimneys behind the quay.
void DrawHarbour(QPainter& p, const QSizeF& s) {
  // The sky takes the top 62 percent and the water the rest; everything after is painted over
  // these two fills in order.
  const double w = s.width(), h = s.height();
  p.fillRect(QRectF(0, 0, w, h * 0.62), QColor(196, 220, 236));
  p.fillRect(QRectF(0, h * 0.62, w, h * 0.38), QColor(64, 104, 150));
  // No pen while the scene is filled, so chimneys, plant, quay, hull and cabin get no outline.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 120, 128));
  // Chimneys at 52, 62 and 72 percent of the width reach from 18 to 48 percent of the height; the
  // plant drawn next starts at 40 percent and covers their feet, so this order matters.
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(w * (0.52 + 0.1 * i), h * 0.18, w * 0.05, h * 0.3));
  p.setBrush(QColor(150, 92, 70));
  p.drawRect(QRectF(w * 0.45, h * 0.4, w * 0.45, h * 0.22));
  p.setBrush(QColor(90, 90, 96));
  p.drawRect(QRectF(0, h * 0.58, w, h * 0.05));
  QPolygonF hull;
  hull << QPointF(w * 0.08, h * 0.7) << QPointF(w * 0.42, h * 0.7) << QPointF(w * 0.37, h * 0.82) << QPointF(w * 0.12, h * 0.82);
  p.setBrush(QColor(40, 40, 48));
  p.drawPolygon(hull);
  p.setBrush(QColor(230, 230, 230));
  // The cabin's bottom edge at 0.7 h meets the top edge of the hull.
  p.drawRect(QRectF(w * 0.18, h * 0.6, w * 0.12, h * 0.1));
  p.setBrush(QColor(245, 245, 250, 200));
  // Semi-transparent puffs (alpha 200) near the chimney tops, each higher than the last: centres
  // at 0.12, 0.10 and 0.08 of the height.
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(w * (0.56 + 0.1 * i), h * (0.12 - 0.02 * i)), w * 0.05, h * 0.05);
  p.setPen(QPen(QColor(30, 30, 30), 2));
  p.setBrush(Qt::NoBrush);
  // A 2-pixel pen on a rectangle inset by 1 keeps the whole border inside the picture; NoBrush
  // keeps it from filling over the scene.
  p.drawRect(QRectF(1, 1, w - 2, h - 2));
}

// The second picture: the quarter's quotations as a rising line over a grid.
void DrawChart(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  p.fillRect(QRectF(0, 0, w, h), QColor(250, 248, 240));
  p.setPen(QPen(QColor(200, 200, 196), 1));
  // Verticals at sixths of the width; the horizontals at h * i / 5.5 fall near 0.18, 0.36, 0.55
  // and 0.73 of the height.
  for (int i = 1; i < 6; ++i) p.drawLine(QPointF(w * i / 6, h * 0.1), QPointF(w * i / 6, h * 0.86));
  for (int i = 1; i < 5; ++i) p.drawLine(QPointF(w * 0.06, h * i / 5.5), QPointF(w * 0.96, h * i / 5.5));
  QPolygonF line;
  const double values[] = {0.3, 0.36, 0.33, 0.45, 0.5, 0.47, 0.6, 0.68, 0.64, 0.78};
  // A value of 0 would land on the x axis at 0.86 h and 1 at 0.14 h; the last point, 0.78, sits at
  // 0.86 - 0.72 * 0.78, about 0.30 h, or 60 pixels down in a 200-high picture. x runs from 0.08 w
  // to 0.935 w.
  for (int i = 0; i < 10; ++i) line << QPointF(w * (0.08 + 0.095 * i), h * (0.86 - 0.72 * values[i]));
  p.setPen(QPen(QColor(170, 40, 30), 3));
  p.drawPolyline(line);
  // The axes come after the data line so they lie on top where the two meet.
  p.setPen(QPen(QColor(30, 30, 30), 2));
  p.drawLine(QPointF(w * 0.06, h * 0.86), QPointF(w * 0.96, h * 0.86));
  p.drawLine(QPointF(w * 0.06, h * 0.08), QPointF(w * 0.06, h * 0.86));
  // The caption size follows the height: 0.09 * 200 = 18 for the rendered picture.
  p.setFont(assets::PictureFont("Liberation Serif", h * 0.09, true));
  p.drawText(QRectF(0, h * 0.88, w, h * 0.12), Qt::AlignCenter, "Ostvale Rail, this quarter");
  p.drawRect(QRectF(1, 1, w - 2, h - 2));
}

}  // namespace

GazettePage StandardIssue() {
  GazettePage page;
  page.BackColor = kPaper;
  page.GridLeft = 16500;
  page.GridTop = 2100;
  page.GridWidth = 3600;
  page.GridHeight = 7530;

  // The headline spans left 300, width 15900; its bottom at 2640 sits just above the rule at 2700.
  page.TextBoxes.push_back(Text(300, 1920, 15900, 720, 26, true, false, kInk,
                                "Ostvale Rail Climbs as Heldmoor Plants Run at Full Shift"));
  // Three columns start at 300, 5700 and 11100, each 5000 wide with 400 between; each head is 360
  // high and each body starts at 3180, 60 below it, ending at 7080.
  page.TextBoxes.push_back(Text(300, 2760, 5000, 360, 14, true, false, kNavy, "Alpha Opens a Second Plant"));
  page.TextBoxes.push_back(Text(
      300, 3180, 5000, 3900, 11, false, false, kInk,
      "Alpha has broken ground on a second plant in Heldmoor, a short haul from its first. The board "
      "expects the Tarn Kettle line to double its batches by the end of the year, with the Lumo Lamp "
      "to follow once the new warehouse stands.\r\n\r\nThe building is paid from a straight loan and "
      "from the sale of part of the corporation's Harbour Bond holding. Suppliers in Marrowick report "
      "larger material orders already."));
  page.TextBoxes.push_back(Text(5700, 2760, 5000, 360, 14, true, false, kNavy, "Beta Bets on the Sundra Coast"));
  page.TextBoxes.push_back(Text(
      5700, 3180, 5000, 3900, 11, false, false, kInk,
      "Beta has cut the price of its Veda Chair in the Sundra Coast market and doubled its advertising "
      "there. Dealers along the coast speak of queues on the first morning.\r\n\r\nWhether the lower "
      "margin pays depends on the transport bill: every chair still travels by regular freight from "
      "Ostvale, and express shipments eat the difference quickly."));
  page.TextBoxes.push_back(Text(11100, 2760, 5000, 360, 14, true, false, kNavy, "Gamma Holds Its Cash"));
  page.TextBoxes.push_back(Text(
      11100, 3180, 5000, 3900, 11, false, false, kInk,
      "Gamma keeps its overdraft untouched and its cash in Meridan Mining shares, which closed the week "
      "above their opening quotation. The corporation's Marrowick unit runs one shift only.\r\n\r\n"
      "Observers read the caution as waiting for the prime rate: a cheaper loan next quarter would "
      "make a new warehouse in Heldmoor an easy decision."));
  // The note's title and text sit 120 inside the note shape on each side: 5760 + 120 = 5880, and
  // 5880 + 4640 = 10520 = 10640 - 120.
  page.TextBoxes.push_back(Text(5880, 8040, 4640, 330, 12, true, false, kNavy, "Market Note"));
  page.TextBoxes.push_back(Text(
      5880, 8400, 4640, 1140, 10, false, true, kInk,
      "Material prices rose in Ostvale and Marrowick and fell on the Sundra Coast. The quotations on "
      "the right move with every trading step of the clock."));
  page.TextBoxes.push_back(Text(300, 10860, 15900, 300, 9, false, true, kRuleInk,
                                "Printed for the players of the Korvalen Game. The Gazette's stories are news "
                                "of the game's world, not of ours.",
                                "Arial"));

  // 300 and 15900 in the lower two rules repeat the headline's left and width; 2700 falls between
  // headline and column heads, 10740 just above the footer at 10860.
  page.HorizontalRules.push_back({19890, 300, 1800, kRuleInk, 1});
  page.HorizontalRules.push_back({15900, 300, 2700, kRuleInk, 1});
  page.HorizontalRules.push_back({15900, 300, 10740, kRuleInk, 1});
  // 5460 and 10860 fall in the 400-wide gaps between the columns, 5300..5700 and 10700..11100.
  page.VerticalRules.push_back({7200, 5460, 2820, kRuleInk, 1});
  page.VerticalRules.push_back({7200, 10860, 2820, kRuleInk, 1});

  // Spans 5760..10640 across and 7920..10560 down, enclosing the note's title, text and both
  // links.
  GazetteShape note;
  note.Left = 5760;
  note.Top = 7920;
  note.Width = 4880;
  note.Height = 2640;
  note.BorderColor = kNavy;
  note.FillColor = kNoteFill;
  note.Kind = 4;  // rounded rectangle
  note.BorderStyle = 1;
  note.BorderWidth = 2;
  note.FillStyle = 1;  // a frame only: the note's text lies beneath it
  page.Shapes.push_back(note);

  // 4480 by 2800 keeps the pictures' 320 by 200 ratio (1.6); the images line up with the first and
  // third columns at 300 and 11100.
  page.Images.push_back({2800, 300, 7900, 4480, true});   // Pictureaaa: the harbour
  page.Images.push_back({2800, 11100, 7900, 4480, true});  // Picturebaa: the chart

  // The links start at 5880, the note text's left edge, and at 5880 + 2200 + 140 = 8220.
  page.Links.push_back({5880, 9660, 2200, "Web/index.html"});
  page.Links.push_back({8220, 9660, 2300, "Web/world.html"});
  return page;
}

std::string AuthorGazette(const fs::path& gameFolder) {
  const fs::path folder = gameFolder / "Files" / "Gazette";
  std::error_code ec;
  // A failure here is not reported; it shows up as a failed save below.
  fs::create_directories(folder, ec);
  const GazettePage issue = StandardIssue();
  const fs::path pageFile = folder / "GazetteInitialStandard.krvg";
  if (!SaveGazettePage(issue, pageFile)) return "cannot write " + pageFile.string();
  // Read back with the game's reader: the page must come out as written.
  const std::optional<GazettePage> back = ReadGazettePage(pageFile);
  // Both pages go through WriteGazettePage and are compared as output, so any field that changes
  // on the round trip fails the check.
  if (!back || WriteGazettePage(*back) != WriteGazettePage(issue)) return pageFile.string() + " does not read back";

  // These names and their order match the two image slots StandardIssue adds.
  const assets::Picture pictures[] = {{"Pictureaaa", 320, 200, DrawHarbour}, {"Picturebaa", 320, 200, DrawChart}};
  for (const assets::Picture& picture : pictures) {
    const fs::path file = folder / (picture.name + ".krvg");
    if (!assets::SavePng(assets::Render(picture.width, picture.height, picture.draw), file))
      return "cannot write " + file.string();
    // QImage picks the format from the file's content, as the .krvg suffix names no image format;
    // a null image means the saved bytes do not decode.
    if (QImage(QString::fromStdString(file.string())).isNull()) return file.string() + " is no picture";
  }
  // Empty: the page and both pictures were written and checked.
  return {};
}

}  // namespace krvg::gazette
