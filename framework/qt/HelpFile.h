// SPDX-License-Identifier: MIT
// Where the help of a program lies: a file named after its executable,
// beside it or in the documentation folder of the prefix it is installed in.
#ifndef FRAMEWORK_HELPFILE_H
#define FRAMEWORK_HELPFILE_H

#include <QString>
#include <QStringList>

namespace fw {

// The first of <name>.html, .htm, .pdf and .txt found in the folders, in
// that order; empty when there is none.
QString findHelpFile(const QString& exeName, const QStringList& folders);
// The folders looked in: the executable's, and the documentation folder
// reached from it as the install layout places it (../share/doc/<name>).
QStringList helpFolders();

}  // namespace fw

#endif
