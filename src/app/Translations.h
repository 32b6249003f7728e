#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The window's texts in the desktop's language: our own translation for the first language of
// the list that has one, and Qt's own (standard buttons and dialogs) beside it; English when no
// language before English has a translation. Installed in the running
// application for as long as the object lives; the command line never makes one.
class Translations
{
public:
    // Languages as QLocale::uiLanguages() gives them ("de-DE", "ja", "en-US"), first preferred.
    explicit Translations(const QStringList& uiLanguages);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language whose translation is installed, such as "de"; empty for English.
    QString language() const { return m_language; }

    // The desktop's languages, first preferred: from LANGUAGE, else LC_ALL, LC_MESSAGES or LANG.
    static QStringList desktopLanguages();

    // The languages that have a translation, as the files name them.
    static QStringList available();

private:
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
    QString m_language;
};
