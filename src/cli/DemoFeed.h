#pragma once

#include <QString>
#include <QTemporaryDir>

// A real feed document bundled with the program, offered under every name the feed client
// may ask for, so the demo runs whatever the stored period and magnitude are.
class DemoFeed final
{
public:
    DemoFeed();
    bool isValid() const { return m_valid; }
    // A file:// address of the folder that holds the documents.
    QString baseUrl() const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
