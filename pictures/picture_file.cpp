/*
 * Opens a new reader for each call and restricts it to PNG before anything is read, then takes the
 * pixels or just the size.
 */
#include "picture_file.h"

#include <QImageReader>

namespace hexaroll {

namespace {

void onlyPng(QImageReader &reader)
{
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

} // namespace

QImage readPicture(const QString &path)
{
    QImageReader reader(path);
    onlyPng(reader);
    return reader.read();
}

QSize pictureSize(const QString &path)
{
    QImageReader reader(path);
    onlyPng(reader);
    return reader.size();
}

} // namespace hexaroll
