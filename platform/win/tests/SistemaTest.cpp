#include "platform/win/Sistema.h"

#include <gtest/gtest.h>

#include <QUuid>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ComputerName, UpperCaseShortHostName) {
    char buf[256] = {};
    ASSERT_EQ(::gethostname(buf, sizeof buf - 1), 0);
    const QString host = QString::fromLocal8Bit(buf).section(QLatin1Char('.'), 0, 0);
    EXPECT_EQ(win::computerName(), host.toUpper().left(15));
    EXPECT_LE(win::computerName().size(), 15);
}

QString uniqueName() { return QStringLiteral("prova ") + QUuid::createUuid().toString(); }

TEST(InstanceLock, OnlyTheFirstHoldsIt) {
    const QString name = uniqueName();
    {
        win::InstanceLock first(name);
        EXPECT_TRUE(first.acquired());
        win::InstanceLock second(name);
        EXPECT_FALSE(second.acquired());
        win::InstanceLock other(uniqueName());
        EXPECT_TRUE(other.acquired());
    }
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
        win::InstanceLock held(name);
        const char ok = held.acquired() ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, '1');
    EXPECT_FALSE(win::InstanceLock(name).acquired());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(win::InstanceLock(name).acquired());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(ProgramVersion, FromTheProjectVersion) {
    const win::ProgramVersion v = win::programVersion();
    EXPECT_EQ(v.major, PROJECT_MAJOR);
    EXPECT_EQ(v.minor, PROJECT_MINOR);
    EXPECT_EQ(v.revision, PROJECT_REVISION);
}

TEST(LocaleInfo, TheItalianRegionalSettings) {
    EXPECT_EQ(win::localeInfo(win::LocaleItem::thousandSeparator), ".");
    EXPECT_EQ(win::localeInfo(win::LocaleItem::decimalSeparator), ",");
    EXPECT_EQ(win::localeInfo(win::LocaleItem::shortDate), "dd/MM/yyyy");
    EXPECT_EQ(static_cast<int>(win::LocaleItem::thousandSeparator), 15);
}

}  // namespace
