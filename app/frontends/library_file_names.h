// The file names a conversion hands to the library. The library writes the
// names of its input and output files into the page (a text page's title)
// as the bytes it is given; a name beyond ASCII, UTF-8 on a Linux file
// system, would stand in UTF-8 in a Windows-1252 page. Such a file crosses
// as a link to it in a private temporary folder, named in Windows-1252 with
// numeric references for the characters Windows-1252 lacks: a Windows-1252
// page takes that name as it stands, and a UTF-8 page turns it back into
// UTF-8 (a reference shows the same character). The library reads and
// writes the files through the links; the links go with this object.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace velmora {

class LibraryFileNames {
public:
    LibraryFileNames() = default;
    LibraryFileNames(const LibraryFileNames&) = delete;
    LibraryFileNames& operator=(const LibraryFileNames&) = delete;
    ~LibraryFileNames();

    // The name to pass for the file at path (a full path): its own name in
    // the platform's file-name encoding when it is ASCII or no link can be
    // made, else the link's.
    QByteArray operator()(const QString& path);

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::vector<QByteArray> links_;
};

} // namespace velmora
