#pragma once
// A real FTP server (pyftpdlib) on a free loopback port, serving a folder of its own that anyone
// may write to; stopped at the end. For the tests of the online league's exchange.
#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "support/run_events.h"

class LoopbackFtpServer {
 public:
  bool Start(QString* why) {
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0) {
      *why = QStringLiteral("python3-pyftpdlib is not installed (scripts/setup.sh installs it)");
      return false;
    }
    QTcpServer free;
    if (!free.listen(QHostAddress::LocalHost, 0)) return false;
    port = free.serverPort();
    free.close();
    m_process.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
         QStringLiteral("-p"), QString::number(port), QStringLiteral("-w"), QStringLiteral("-d"), root.path()});
    if (!m_process.waitForStarted(5000)) return false;
    // Ready once it accepts a connection; bounded.
    return RunEventsUntil(
        [this] {
          QTcpSocket socket;
          socket.connectToHost(QHostAddress::LocalHost, port);
          return socket.waitForConnected(200);
        },
        10000);
  }
  ~LoopbackFtpServer() {
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
      m_process.kill();
      m_process.waitForFinished(3000);
    }
  }
  QString Address(const QString& folders) const { return QStringLiteral("127.0.0.1:%1/%2").arg(port).arg(folders); }

  QTemporaryDir root;
  quint16 port = 0;

 private:
  QProcess m_process;
};

// Starts `server` in a test, skipping the test with the reason when pyftpdlib is missing.
#define START_SERVER(server)                                \
  LoopbackFtpServer server;                                 \
  {                                                         \
    QString why;                                            \
    const bool started = server.Start(&why);                \
    if (!why.isEmpty()) GTEST_SKIP() << qPrintable(why);    \
    ASSERT_TRUE(started) << "the FTP server did not start"; \
  }
