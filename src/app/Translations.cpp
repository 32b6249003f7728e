#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Outside any namespace, as Q_INIT_RESOURCE wants it.
static void initResources()
{
    // The .qm files live in a static library: nothing would pull them in otherwise.
    Q_INIT_RESOURCE(translations);
}

namespace {

const QString folder = QStringLiteral(":/i18n/");

// "de-DE" -> {"de_DE", "de"}; the file names use underscores.
QStringList candidates(const QString& uiLanguage)
{
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    QStringList names{name};
    if (language != name) {
        names << language;
    }
    return names;
}

} // namespace

Translations::Translations(const QStringList& uiLanguages)
{
    const QStringList languages = available();
    for (const QString& uiLanguage : uiLanguages) {
        const QStringList names = candidates(uiLanguage);
        if (names.last() == QLatin1String("en") || names.last() == QLatin1String("c")) {
            break; // English is preferred to what follows
        }
        for (const QString& name : names) {
            if (languages.contains(name)) {
                m_language = name;
                break;
            }
        }
        if (!m_language.isEmpty()) {
            break;
        }
    }
    if (m_language.isEmpty()) {
        return;
    }
    m_own = std::make_unique<QTranslator>();
    if (m_own->load(folder + QStringLiteral("tremla_") + m_language + QStringLiteral(".qm"))) {
        QCoreApplication::installTranslator(m_own.get());
    }
    // Qt's own texts (the standard buttons' OK and Cancel, the file dialog), when the
    // distribution ships them.
    m_qt = std::make_unique<QTranslator>();
    if (m_qt->load(QStringLiteral("qtbase_") + m_language,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(m_qt.get());
    }
}

Translations::~Translations()
{
    for (const auto* translator : {m_qt.get(), m_own.get()}) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(const_cast<QTranslator*>(translator));
        }
    }
}

QStringList Translations::desktopLanguages()
{
    return QLocale::system().uiLanguages();
}

QStringList Translations::available()
{
    initResources();
    QStringList languages;
    const QStringList files = QDir(folder).entryList({QStringLiteral("tremla_*.qm")}, QDir::Files);
    for (const QString& file : files) {
        languages << file.mid(7, file.size() - 10);
    }
    return languages;
}
