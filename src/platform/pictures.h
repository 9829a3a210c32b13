// Picture files. The game's own pictures (logos, the Gazette's pictures) carry the ".krvg"
// extension, so their format is read from their content. The pictures of the windows' designs
// (buttons, arrows, the quit picture with its clock face, the window icon frames, the unit
// types, ...) lie as PNG files in the folder "Images" of the program folder, by name.
#pragma once

#include <filesystem>
#include <string>

#include <QImage>
#include <QPixmap>

namespace krvg {

// The picture of a file, or a null image when the file is missing or is no picture. Never
// throws. LoadPictureFile needs the application object (pixmaps); LoadImageFile does not.
QImage LoadImageFile(const std::filesystem::path& file);
QPixmap LoadPictureFile(const std::filesystem::path& file);

// appFolder/Images/<name>.png, and its picture. The design pictures ship with the program and do
// not change while it runs: each file is read once (the introduction alone shows one picture
// sixteen times), and every later call shares that picture.
std::filesystem::path DesignPicturePath(const std::filesystem::path& appFolder, const std::string& name);
QPixmap LoadDesignPicture(const std::filesystem::path& appFolder, const std::string& name);

// Saves a picture as PNG (whatever the file's extension); false when it cannot be written.
bool SavePictureFile(const QPixmap& picture, const std::filesystem::path& file);

}  // namespace krvg
