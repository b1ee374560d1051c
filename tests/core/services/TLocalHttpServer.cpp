/*
 * Runs a cpp-httplib server on its own thread for one test. The constructor sends every GET and
 * POST path to one handler. That handler copies the request into a TRequest, appends it to
 * requests_ under mutex_, and turns the TAnswer from Reply into the response. Requests, Targets
 * and ClearRequests read or reset that list under the same lock from the test thread. Reply runs
 * on the server thread without the lock.
 */
#include "core/services/TLocalHttpServer.h"

#include <httplib.h>

#include <chrono>

QByteArray TLocalHttpServer::TRequest::Header(const QByteArray& name) const {
    // Header names match case-insensitively and the first match wins; a missing header gives an
    // empty array.
    for (const auto& [key, value] : Headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

TLocalHttpServer::TLocalHttpServer() : server_(std::make_unique<httplib::Server>()) {
    auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        TRequest recorded;
        recorded.Method = QByteArray::fromStdString(request.method);
        recorded.Target = QByteArray::fromStdString(request.target);
        recorded.Body = QByteArray::fromStdString(request.body);
        for (const auto& [name, value] : request.headers)
            recorded.Headers.append({QByteArray::fromStdString(name), QByteArray::fromStdString(value)});
        {
            // The lock covers only the append, not Reply, so a slow Reply never blocks Requests().
            std::lock_guard lock(mutex_);
            requests_.append(recorded);
        }
        const TAnswer answer = Reply(recorded);
        response.status = answer.Status;
        response.set_content(answer.Body.toStdString(), answer.ContentType.toStdString());
    };
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    // The system picks a free loopback port, and Host and Port report it.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waiting here means a request sent right after construction finds the server listening.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TLocalHttpServer::~TLocalHttpServer() {
    // stop makes listen_after_bind return, which the join below needs.
    server_->stop();
    thread_.join();
}

QString TLocalHttpServer::Host() const { return QString("127.0.0.1:%1").arg(port_); }

QList<TLocalHttpServer::TRequest> TLocalHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so callers iterate without holding the lock.
    return requests_;
}

QList<QByteArray> TLocalHttpServer::Targets() const {
    QList<QByteArray> targets;
    for (const TRequest& request : Requests())
        targets.append(request.Target);
    return targets;
}

void TLocalHttpServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}
