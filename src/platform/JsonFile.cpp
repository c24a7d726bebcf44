/*
 * Reads and writes JSON objects through Files, treating syntax errors and unexpected contents
 * alike as damage.
 */
#include "platform/JsonFile.h"

#include <QFile>

#include "platform/Files.h"

namespace solvira {
namespace {

// The callback runs inside the try block, so a missing key or wrong type it meets counts as damage
// too. Whatever it had changed before throwing stays changed.
bool tryRead(const QByteArray& contents, const std::function<void(const Json&)>& read) {
    try {
        const Json json = Json::parse(contents.begin(), contents.end());
        if (json.is_object()) read(json);
        return json.is_object();
    } catch (const Json::exception&) {
        return false;
    }
}

}  // namespace

void readJsonFile(const QString& path, const std::function<void(const Json&)>& read) {
    // An existing file that cannot be read becomes empty contents, which fail to parse, so it is
    // set aside as well.
    if (QFile::exists(path) && !tryRead(Files::read(path).value_or(QByteArray()), read)) Files::setAside(path);
}

bool writeJsonFile(const QString& path, const Json& json) {
    // Invalid UTF-8 is replaced by a substitute character; by default dump() would throw.
    const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    return Files::replace(path, QByteArray::fromStdString(text));
}

}  // namespace solvira
