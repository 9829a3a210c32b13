/*
 * Reads an .xlsx file for tests in two stages. ReadZipArchive loads the whole file, finds the
 * end-of-central-directory record by scanning back, walks the central directory, and copies or
 * inflates each entry, checking its CRC. ReadWorkbook then pulls the shared strings, the
 * relationship map and the sheet list out of the XML parts with regular expressions, and fills
 * each sheet's cells by (row, column). Every failure goes through Fail, which stores the reason
 * when the caller asked for one.
 */
#include "support/workbook_reader.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>

#include <zlib.h>

namespace krvg::testing {

namespace {

// Little-endian, as zip headers store numbers: bytes 0x34 0x12 give 0x1234; U32 joins two of these
// the same way. The caller must keep the bytes read inside the string.
uint32_t U16(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8;
}
uint32_t U32(const std::string& s, size_t at) { return U16(s, at) | U16(s, at + 2) << 16; }

// Returns false so that callers can write `return Fail(...), std::nullopt;`, the comma dropping
// the false; error may be null.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Raw deflate with no zlib header, as zip entries hold it (negative window bits). The output is
// sized to the expected size up front, and the read fails unless the stream ends exactly filling
// it, so a directory size that disagrees fails too.
bool Inflate(const std::string& packed, size_t expected, std::string* out) {
  out->assign(expected, '\0');
  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = static_cast<uInt>(packed.size());
  z.next_out = reinterpret_cast<Bytef*>(out->data());
  z.avail_out = static_cast<uInt>(out->size());
  const int rc = inflate(&z, Z_FINISH);
  const bool ok = rc == Z_STREAM_END && z.total_out == expected;
  inflateEnd(&z);
  return ok;
}

// Undoes the five predefined XML entities and the _xHHHH_ escapes; any other entity is copied as
// written. The output is not scanned again, so "&amp;lt;" gives "&lt;".
std::string XmlText(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      const size_t end = s.find(';', i);
      const std::string entity = s.substr(i, end - i + 1);
      if (entity == "&amp;") out += '&';
      else if (entity == "&lt;") out += '<';
      else if (entity == "&gt;") out += '>';
      else if (entity == "&quot;") out += '"';
      else if (entity == "&apos;") out += '\'';
      else out += entity;
      // Moves to the ';', which the loop's ++i then steps past.
      i = end;
    } else if (s.compare(i, 2, "_x") == 0 && i + 6 < s.size() && s[i + 6] == '_') {
      // Control characters are written as _xHHHH_.
      out += static_cast<char>(std::stoi(s.substr(i + 2, 4), nullptr, 16));
      // Moves to the closing '_', which the loop's ++i passes: seven characters in all, so _x000A_
      // becomes one newline.
      i += 6;
    } else {
      out += s[i];
    }
  }
  return out;
}

// "B12" -> (12, 2)
std::pair<int, int> CellReference(const std::string& ref) {
  // Letters count in base 26 with A as 1: "AB7" gives column 1*26+2 = 28, then row 7.
  int col = 0;
  size_t i = 0;
  while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') col = col * 26 + (ref[i++] - 'A' + 1);
  return {std::stoi(ref.substr(i)), col};
}

}  // namespace

std::optional<std::map<std::string, std::string>> ReadZipArchive(const std::filesystem::path& file,
                                                                 std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(error, "cannot open " + file.string()), std::nullopt;
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < 22) return Fail(error, "too short for a zip archive"), std::nullopt;
  // The record is 22 bytes and may be followed by an archive comment, so the search starts where a
  // record without a comment would begin and walks back one byte at a time.
  size_t eocd = data.size() - 22;
  while (U32(data, eocd) != 0x06054b50u) {
    if (eocd == 0) return Fail(error, "no end of central directory"), std::nullopt;
    --eocd;
  }
  // The number of entries in the directory and the directory's offset from the start of the file.
  const uint32_t count = U16(data, eocd + 10);
  size_t at = U32(data, eocd + 16);
  std::map<std::string, std::string> entries;
  // Each central header is 46 fixed bytes followed by the name, the extra field and the comment,
  // which is how `at` reaches the next header.
  for (uint32_t n = 0; n < count; ++n) {
    if (at + 46 > data.size() || U32(data, at) != 0x02014b50u)
      return Fail(error, "damaged central directory"), std::nullopt;
    const uint32_t method = U16(data, at + 10);
    const uint32_t crc = U32(data, at + 16);
    const uint32_t packedSize = U32(data, at + 20);
    const uint32_t size = U32(data, at + 24);
    const uint32_t nameLength = U16(data, at + 28);
    const uint32_t extraLength = U16(data, at + 30);
    const uint32_t commentLength = U16(data, at + 32);
    const uint32_t local = U32(data, at + 42);
    const std::string name = data.substr(at + 46, nameLength);
    at += 46 + nameLength + extraLength + commentLength;
    // The local header carries its own name and extra lengths, which may differ from the central
    // ones, so the data start comes from its 30 fixed bytes plus those two lengths.
    if (local + 30 > data.size() || U32(data, local) != 0x04034b50u)
      return Fail(error, "damaged local header of " + name), std::nullopt;
    const size_t start = local + 30 + U16(data, local + 26) + U16(data, local + 28);
    if (start + packedSize > data.size()) return Fail(error, "entry " + name + " runs past the end"), std::nullopt;
    const std::string packed = data.substr(start, packedSize);
    std::string content;
    // Method 0 keeps the bytes as stored and method 8 deflates them; any other method fails the
    // read.
    if (method == 0) {
      content = packed;
    } else if (method == 8) {
      if (!Inflate(packed, size, &content)) return Fail(error, "entry " + name + " does not inflate"), std::nullopt;
    } else {
      return Fail(error, "entry " + name + " uses compression method " + std::to_string(method)), std::nullopt;
    }
    // The checksum covers the uncompressed content, so it checks a stored entry and an inflated
    // one alike.
    if (crc32(0L, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())) != crc)
      return Fail(error, "entry " + name + " fails its checksum"), std::nullopt;
    // A repeated name keeps the later entry.
    entries[name] = std::move(content);
  }
  return entries;
}

std::optional<std::vector<WorkbookSheet>> ReadWorkbook(const std::filesystem::path& file, std::string* error) {
  auto entries = ReadZipArchive(file, error);
  if (!entries) return std::nullopt;
  auto part = [&](const std::string& name) -> const std::string* {
    auto it = entries->find(name);
    return it == entries->end() ? nullptr : &it->second;
  };
  // The content-types part is only checked for presence; its content is not read.
  const std::string* workbook = part("xl/workbook.xml");
  const std::string* rels = part("xl/_rels/workbook.xml.rels");
  if (!workbook || !rels || !part("[Content_Types].xml"))
    return Fail(error, "the workbook parts are missing"), std::nullopt;

  std::vector<std::string> shared;
  // Without a shared-strings part, shared stays empty, and any cell of type s then fails below.
  if (const std::string* strings = part("xl/sharedStrings.xml")) {
    static const std::regex si("<si>([\\s\\S]*?)</si>");
    static const std::regex t("<t[^>]*>([\\s\\S]*?)</t>");
    // Each <si> gives one string, with its <t> runs joined, so rich text split into runs reads as
    // one text; indexes follow the order of the items.
    for (auto it = std::sregex_iterator(strings->begin(), strings->end(), si); it != std::sregex_iterator(); ++it) {
      const std::string item = (*it)[1];
      std::string text;
      for (auto jt = std::sregex_iterator(item.begin(), item.end(), t); jt != std::sregex_iterator(); ++jt)
        text += XmlText((*jt)[1]);
      shared.push_back(text);
    }
  }

  std::map<std::string, std::string> targets;  // relationship id -> part
  static const std::regex rel("<Relationship [^>]*Id=\"([^\"]+)\"[^>]*Target=\"([^\"]+)\"");
  // Targets are taken relative to xl/: Target="worksheets/sheet1.xml" names
  // xl/worksheets/sheet1.xml. A repeated id keeps the last target.
  for (auto it = std::sregex_iterator(rels->begin(), rels->end(), rel); it != std::sregex_iterator(); ++it)
    targets[(*it)[1]] = "xl/" + std::string((*it)[2]);

  std::vector<WorkbookSheet> sheets;
  // Sheets keep the workbook's order; the pattern needs the name attribute before r:id in the tag.
  static const std::regex sheetTag("<sheet name=\"([^\"]*)\"[^>]*r:id=\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(workbook->begin(), workbook->end(), sheetTag); it != std::sregex_iterator();
       ++it) {
    WorkbookSheet sheet;
    sheet.Name = XmlText((*it)[1]);
    // An unknown r:id maps to an empty part name through operator[], which finds no entry, so the
    // read fails.
    const std::string* xml = part(targets[(*it)[2]]);
    if (!xml) return Fail(error, "worksheet " + sheet.Name + " is missing"), std::nullopt;
    // A cell either closes itself or has a body; group 4 is the body, empty for <c .../>.
    static const std::regex cell("<c r=\"([A-Z]+[0-9]+)\"([^>]*?)(/>|>([\\s\\S]*?)</c>)");
    static const std::regex value("<v>([\\s\\S]*?)</v>");
    static const std::regex inlineText("<t[^>]*>([\\s\\S]*?)</t>");
    for (auto c = std::sregex_iterator(xml->begin(), xml->end(), cell); c != std::sregex_iterator(); ++c) {
      const std::string attributes = (*c)[2];
      const std::string inner = (*c)[4];
      std::smatch m;
      std::string text;
      // t="s" holds an index into shared, t="inlineStr" holds its own text, and any other cell
      // holds a plain <v> value. A cell with none of these is left out of Cells, so Text gives ""
      // for it.
      if (attributes.find("t=\"s\"") != std::string::npos) {
        if (!std::regex_search(inner, m, value)) continue;
        const size_t index = std::stoul(m[1]);
        if (index >= shared.size()) return Fail(error, "a cell names a missing shared string"), std::nullopt;
        text = shared[index];
      } else if (attributes.find("t=\"inlineStr\"") != std::string::npos) {
        if (std::regex_search(inner, m, inlineText)) text = XmlText(m[1]);
      } else if (std::regex_search(inner, m, value)) {
        text = XmlText(m[1]);
      } else {
        continue;
      }
      sheet.Cells[CellReference((*c)[1])] = text;
    }
    sheets.push_back(std::move(sheet));
  }
  // A workbook in which the pattern matches no sheet fails rather than returning an empty list.
  if (sheets.empty()) return Fail(error, "the workbook has no worksheet"), std::nullopt;
  return sheets;
}

}  // namespace krvg::testing
