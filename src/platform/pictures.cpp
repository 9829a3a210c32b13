#include "platform/pictures.h"

#include <map>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include "data/files.h"

namespace krvg {

QImage LoadImageFile(const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path resolved = ResolveCaseInsensitive(file);
  if (!std::filesystem::is_regular_file(resolved, ec)) return QImage();
  QImageReader reader(QString::fromStdString(resolved.string()));
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  return image;  // null when the content is no picture
}

QPixmap LoadPictureFile(const std::filesystem::path& file) {
  const QImage image = LoadImageFile(file);
  if (image.isNull()) return QPixmap();
  return QPixmap::fromImage(image);
}

std::filesystem::path DesignPicturePath(const std::filesystem::path& appFolder, const std::string& name) {
  return appFolder / "Images" / (name + ".png");
}

QPixmap LoadDesignPicture(const std::filesystem::path& appFolder, const std::string& name) {
  static std::map<std::filesystem::path, QPixmap> loaded;
  const std::filesystem::path file = DesignPicturePath(appFolder, name);
  const auto known = loaded.find(file);
  if (known != loaded.end()) return known->second;
  QPixmap picture = LoadPictureFile(file);
  // A missing picture is looked for again next time.
  if (!picture.isNull()) loaded.emplace(file, picture);
  return picture;
}

bool SavePictureFile(const QPixmap& picture, const std::filesystem::path& file) {
  if (picture.isNull()) return false;
  // Encoded in memory and written as the game writes its data files, whole through the file's twin.
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  QImageWriter writer(&png, "png");
  if (!writer.write(picture.toImage())) return false;
  try {
    WriteFileAtomic(file, png.data().constData(), static_cast<size_t>(png.data().size()), false);
  } catch (const DataFileError&) {
    return false;
  }
  return true;
}

}  // namespace krvg
