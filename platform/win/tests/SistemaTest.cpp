/*
 * Checks the system services: computer name, single-instance lock, stop requests, program version,
 * default-route detection and regional settings. The lock and stop-request tests use real
 * processes and signals, so their order of steps matters. Route detection is fed table texts
 * instead of the machine's own, which makes its results independent of the network the tests run
 * on.
 */
#include "platform/win/Sistema.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QList>
#include <QUuid>

#include <ostream>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ComputerName, UpperCaseShortHostName) {
    char buf[256] = {};
    // The zeroed buffer and the size less one keep the name terminated even when it is cut short.
    ASSERT_EQ(::gethostname(buf, sizeof buf - 1), 0);
    // Only the part before the first dot counts: "pc1.example" becomes "PC1".
    const QString host = QString::fromLocal8Bit(buf).section(QLatin1Char('.'), 0, 0);
    EXPECT_EQ(win::computerName(), host.toUpper());
}

// Gives a new name on each call, so a test that needs the same lock twice has to keep the name.
// Parallel runs cannot block one another.
QString uniqueName() { return QStringLiteral("prova ") + QUuid::createUuid().toString(); }

TEST(InstanceLock, OnlyTheFirstHoldsIt) {
    const QString name = uniqueName();
    {
        win::InstanceLock first(name);
        EXPECT_TRUE(first.acquired());
        // Refused even within the same process: the lock belongs to the object, not to the
        // process.
        win::InstanceLock second(name);
        EXPECT_FALSE(second.acquired());
        win::InstanceLock other(uniqueName());
        EXPECT_TRUE(other.acquired());
    }
    // The block above has ended and destroyed the first holder, so the name is free again.
    win::InstanceLock again(name);
    EXPECT_TRUE(again.acquired());
}

TEST(InstanceLock, DiesWithItsProcess) {
    const QString name = uniqueName();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Held until the process is killed, as the child then only pauses; it never returns into
        // the test framework.
        win::InstanceLock held(name);
        const char ok = held.acquired() ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    // Blocks until the child has tried the lock, so the next check cannot run too early.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, '1');
    EXPECT_FALSE(win::InstanceLock(name).acquired());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL lets no destructor run, so the lock must vanish with the process itself. The child
    // has been waited for, so it has surely ended by now.
    EXPECT_TRUE(win::InstanceLock(name).acquired());
    ::close(ready[0]);
    ::close(ready[1]);
}

// A stop request waits for the event loop instead of ending the process.
TEST(StopRequest, RunsTheHandlerOnTheEventLoop) {
    // Qt keeps a reference to argc and uses argv, so both must outlive the application object.
    int argc = 1;
    char nome[] = "prova";
    char* argv[] = {nome, nullptr};
    QCoreApplication app(argc, argv);
    QList<int> ricevuti;
    win::onStopRequest([&](int segnale) { ricevuti << segnale; });
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_EQ(std::raise(SIGHUP), 0);
    // raise() returns only after the signal handler has run, so an entry here would mean the
    // callback was called from inside it.
    EXPECT_TRUE(ricevuti.isEmpty()) << "not inside the signal handler";
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ricevuti, (QList<int>{SIGTERM, SIGHUP}));
    // The callback refers to a local list and must be removed before that list goes away.
    win::onStopRequest({});
}

TEST(ProgramVersion, FromTheProjectVersion) {
    const win::ProgramVersion v = win::programVersion();
    EXPECT_EQ(v.major, PROJECT_MAJOR);
    EXPECT_EQ(v.minor, PROJECT_MINOR);
    EXPECT_EQ(v.revision, PROJECT_REVISION);
}

// Route tables as the kernel writes them.
const QByteArray kV4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// The kernel prints each IPv4 address as a hexadecimal word, on little-endian machines with its
// bytes reversed: 010200C0 is 192.0.2.1. Destination and mask of zero make it the default route;
// flags 0003 mean up (1) and through a gateway (2).
const QByteArray kV4Default = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
const QByteArray kV4Local = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
const QByteArray kV6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 "
    "00000400 00000002 00000000 00000003     eth0\n";
// Its destination is also all zeros with prefix length 00, but the lowest flag bit, up, is not set
// and the device is the loopback.
const QByteArray kV6Unreachable =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
    "ffffffff 00000001 00000000 00200200       lo\n";
const QByteArray kV6Local =
    "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 00000000000000000000000000000000 "
    "00000100 00000002 00000000 00000001     eth0\n";

struct RouteCase {
    QByteArray v4, v6;
    bool connected;
    const char* label;
};
std::ostream& operator<<(std::ostream& os, const RouteCase& c) { return os << c.label; }
class InternetConnection : public ::testing::TestWithParam<RouteCase> {};
TEST_P(InternetConnection, IsADefaultRouteThatIsUp) {
    EXPECT_EQ(win::hasDefaultRoute(GetParam().v4, GetParam().v6), GetParam().connected);
}
// The two changed IPv4 lines each break one condition: flags 0002 lack the up bit, and the route
// through lo is up but leads nowhere outside. Empty or unreadable tables count as no connection.
INSTANTIATE_TEST_SUITE_P(
    Cases, InternetConnection,
    ::testing::Values(RouteCase{kV4Header + kV4Local + kV4Default, kV6Local, true, "IPv4 default route"},
                      RouteCase{kV4Header + kV4Local, kV6Local + kV6Default, true, "IPv6 default route"},
                      RouteCase{kV4Header + kV4Local, kV6Local + kV6Unreachable, false, "local networks only"},
                      RouteCase{kV4Header + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", {},
                                false, "default route down"},
                      RouteCase{kV4Header + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", {}, false,
                                "through the loopback"},
                      RouteCase{{}, {}, false, "no tables"},
                      RouteCase{"garbage\n\x01\x02", "x y z", false, "unreadable tables"}));

TEST(LocaleInfo, TheItalianRegionalSettings) {
    EXPECT_EQ(win::localeInfo(win::LocaleItem::thousandSeparator), ".");
    EXPECT_EQ(win::localeInfo(win::LocaleItem::decimalSeparator), ",");
    EXPECT_EQ(win::localeInfo(win::LocaleItem::shortDate), "dd/MM/yyyy");
    // Pins the enumerator's number as well, so that reordering the enumeration does not go
    // unnoticed.
    EXPECT_EQ(static_cast<int>(win::LocaleItem::thousandSeparator), 15);
}

}  // namespace
