#include "ZorvelaTextWriter.h"

#include <QDir>
#include <QSaveFile>

#include "core/localization/ZorvelaSettings.h"
#include "engine/Table.h"

namespace solvira {

namespace {

constexpr int kNamesInSummary = 3;

constexpr char kFrame[] = R"(// Written by solvira-zorvela from data/Zorvela/_Zorvela.txt. Do not edit.
// clang-format off
#pragma once

#include "core/localization/ZorvelaManager.h"

namespace solvira {

struct ZorvelaText {
%1	/// Every string's category and name, in the order of the table.
	static constexpr const char* kNames[] = {
%2	};
};

}  // namespace solvira
)";

TableValue loadResource(const QString& name) {
    return TableValue::load(ZorvelaSettings::GetStringFileResourcesPath(name) + ZorvelaSettings::JSON_FILE_EXTENSION);
}

/// The accessors of one category; `names` gains their names, and so counts the strings so far.
QString accessors(const ZorvelaTextWriter::ZorvelaTextClass& category, QStringList& names) {
    const bool nested = !category.className.isEmpty();
    const QString indent = nested ? "\t\t" : "\t";
    QString text;
    for (qsizetype i = 0; i < category.properties.size(); ++i) {
        const QString& property = category.properties[i];
        if (property.isEmpty()) continue;
        text += indent + "/// " + category.summaries.value(i).simplified() + "\n";
        text += indent + QString("static QString %1() { return ZorvelaManager::localizedString(%2); }\n")
                             .arg(property)
                             .arg(names.size());
        names << (nested ? category.className : "ZorvelaText") + "." + property;
    }
    return text;
}

QString nestedClass(const ZorvelaTextWriter::ZorvelaTextClass& category, const QString& members) {
    const QString firstNames = category.properties.mid(0, kNamesInSummary).join(", ");
    const QString summary = firstNames.isEmpty() ? "" : "\t/// " + firstNames + "\n";
    return summary + "\tstruct " + category.className + " {\n" + members + "\t};\n";
}

}  // namespace

std::vector<ZorvelaTextWriter::ZorvelaTextClass> ZorvelaTextWriter::ReadClasses() {
    const auto english = loadResource("English")["localizedStrings"].as<QStringList>();
    std::vector<ZorvelaTextClass> classes;
    qsizetype index = 0;
    for (const TableValue& row : loadResource(ZorvelaSettings::COMPLETE_JSON_NAME)["classes"].items()) {
        ZorvelaTextClass category{row["className"], row["properties"].as<QStringList>(), {}};
        for (const QString& property : std::as_const(category.properties)) {
            category.summaries << (property.isEmpty() ? QString() : english.value(index++));
        }
        classes.push_back(std::move(category));
    }
    return classes;
}

QString ZorvelaTextWriter::BuildString(const std::vector<ZorvelaTextClass>& allClasses) {
    QString body;
    QStringList names;
    for (const ZorvelaTextClass& category : allClasses) {
        const QString members = accessors(category, names);
        body += (category.className.isEmpty() ? members : nestedClass(category, members)) + "\n";
    }
    QString nameList;
    for (const QString& name : std::as_const(names)) nameList += "\t\t\"" + name + "\",\n";
    return QString(kFrame).arg(body, nameList);
}

bool ZorvelaTextWriter::WriteClass(const std::vector<ZorvelaTextClass>& allClasses, const QString& folder) {
    QSaveFile file(folder + "/ZorvelaText.h");
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly | QIODevice::Text) &&
           file.write(BuildString(allClasses).toUtf8()) >= 0 && file.commit();
}

}  // namespace solvira
