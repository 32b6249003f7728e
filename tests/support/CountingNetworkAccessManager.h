#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>

#include <algorithm>

namespace testsupport {

// Counts what reaches the network (file addresses included) and how much of it is under way
// at once.
class CountingNetworkAccessManager final : public QNetworkAccessManager
{
public:
    int requests = 0;
    int inFlight = 0;
    int maxInFlight = 0;
    QStringList userAgents;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* data) override
    {
        ++requests;
        userAgents.append(request.header(QNetworkRequest::UserAgentHeader).toString());
        ++inFlight;
        maxInFlight = std::max(maxInFlight, inFlight);
        QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, data);
        connect(reply, &QNetworkReply::finished, this, [this] { --inFlight; });
        return reply;
    }
};

} // namespace testsupport
