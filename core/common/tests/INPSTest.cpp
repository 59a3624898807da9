// The INPS offices and the postcodes they serve.

#include "core/common/INPSDM.h"
#include "core/common/tests/Ambiente.h"

#include <gtest/gtest.h>

namespace {

class SediINPS : public prova::Ambiente {
protected:
    INPSDM::SediINPS sedi;
};

TEST_F(SediINPS, TheTableIsSplitIntoCodeNameAndPostcodes) {
    // The text is cut at the word CAP: what comes before it is the office's name, what follows is
    // its list of postcodes.
    database().run("DELETE FROM TABELLA_CSI;"
                   "INSERT INTO TABELLA_CSI VALUES ('7001', 'ROMA CENTRO CAP 00100 00118');"
                   "INSERT INTO TABELLA_CSI VALUES ('7002', 'ROMA EUR cap 00144')");
    // Nine stale entries show that loading resizes the list: two offices plus the unused entry 0
    // make three.
    sedi.resize(9);
    INPSDM::CaricaSediINPS(sedi, database().db());
    ASSERT_EQ(sedi.size(), 3u);
    // Offices and their fields both count from 1: field 1 is the code, 2 the postcodes, 3 the
    // name.
    EXPECT_TRUE(sedi[0][1].isEmpty() && sedi[0][2].isEmpty());
    EXPECT_EQ(sedi[1][1].toStdString(), "7001");
    EXPECT_EQ(sedi[1][2].toStdString(), "00100 00118");
    EXPECT_EQ(sedi[1][3].toStdString(), "ROMA CENTRO");
    EXPECT_EQ(sedi[2][2].toStdString(), "00144") << "CAP found without regard to case";
    EXPECT_EQ(sedi[2][3].toStdString(), "ROMA EUR");

    EXPECT_TRUE(INPSDM::SedeINPSAmmessa(sedi, "7001", "00118"));
    EXPECT_TRUE(INPSDM::SedeINPSAmmessa(sedi, "7001", "00100"));
    EXPECT_FALSE(INPSDM::SedeINPSAmmessa(sedi, "7001", "00119"));
    // "0011" is the beginning of "00118", so a plain substring search would wrongly accept it.
    EXPECT_FALSE(INPSDM::SedeINPSAmmessa(sedi, "7001", "0011"));
    EXPECT_FALSE(INPSDM::SedeINPSAmmessa(sedi, "7002", "00118"));
    EXPECT_FALSE(INPSDM::SedeINPSAmmessa(sedi, "9999", "00118"));
    EXPECT_TRUE(INPSDM::EsisteSedeINPSPerCap(sedi, "00144"));
    EXPECT_FALSE(INPSDM::EsisteSedeINPSPerCap(sedi, "20121"));
}

TEST_F(SediINPS, AnEmptyTableLeavesTheListAndAnEmptyListServesNothing) {
    EXPECT_FALSE(INPSDM::EsisteSedeINPSPerCap(sedi, "00100"));
    EXPECT_FALSE(INPSDM::SedeINPSAmmessa(sedi, "7001", "00100"));
    sedi.resize(2);
    sedi[1][1] = "X";
    database().run("DELETE FROM TABELLA_CSI");
    // With no rows to read the list is not even cleared, so a caller keeps what it had loaded
    // before.
    INPSDM::CaricaSediINPS(sedi, database().db());
    EXPECT_EQ(sedi.size(), 2u);
    EXPECT_EQ(sedi[1][1].toStdString(), "X");
}

TEST_F(SediINPS, TheShippedOfficesServeRome) {
    INPSDM::CaricaSediINPS(sedi, database().db());
    // Entry 0 is unused, so this asks for at least three offices.
    EXPECT_GT(sedi.size(), 3u);
    EXPECT_TRUE(INPSDM::EsisteSedeINPSPerCap(sedi, "00144"));
    EXPECT_TRUE(INPSDM::SedeINPSAmmessa(sedi, "7002", "00144"));
}

}  // namespace
