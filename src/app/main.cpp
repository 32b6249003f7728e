#include "platform/BundleInfo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>
#include <memory>

int main(int argc, char* argv[])
{
    // --version and --help must work without a display, so they need no window system.
    bool textOnly = false;
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"--version", "-v", "--help", "-h", "--help-all"}) {
            textOnly = textOnly || std::strcmp(argv[i], option) == 0;
        }
    }
    std::unique_ptr<QCoreApplication> app = textOnly
                                                ? std::make_unique<QCoreApplication>(argc, argv)
                                                : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tremla"));
    QCoreApplication::setApplicationVersion(platform::bundleShortVersionString());
    QCoreApplication::setOrganizationDomain(QStringLiteral("tremla.org"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(*app);
    return 0;
}
