#pragma once

#include "core/data/RecordTypes.h"

#include <cstddef>

// The 75 money and hours items kept per employee, in record order.
#define SALVORA_TODATE_ITEMS(X)                                                                    \
    X(Wages)                                                                                       \
    X(OverTimePay)                                                                                 \
    X(HolidayPay)                                                                                  \
    X(VacationPay)                                                                                 \
    X(SickPay)                                                                                     \
    X(OtherTimePay)                                                                                \
    X(Bonus)                                                                                       \
    X(Tips)                                                                                        \
    X(DepCareBen)                                                                                  \
    X(FringeBen)                                                                                   \
    X(GTLIAmount)                                                                                  \
    X(UserPay1)                                                                                    \
    X(UserPay2)                                                                                    \
    X(UserPay3)                                                                                    \
    X(UserPay4)                                                                                    \
    X(UserPay5)                                                                                    \
    X(GrossWages)                                                                                  \
    X(FICATax)                                                                                     \
    X(TPSPFICATax)                                                                                 \
    X(FederalTax)                                                                                  \
    X(MedicareTax)                                                                                 \
    X(MedSurchargeWages)                                                                           \
    X(MedSurchargeTax)                                                                             \
    X(TPSPMedicareTax)                                                                             \
    X(StateTax)                                                                                    \
    X(CityTax)                                                                                     \
    X(UnempTax)                                                                                    \
    X(DisbTax)                                                                                     \
    X(HealthIns)                                                                                   \
    X(PensionPlans)                                                                                \
    X(UserDeduct1)                                                                                 \
    X(UserDeduct2)                                                                                 \
    X(UserDeduct3)                                                                                 \
    X(UserDeduct4)                                                                                 \
    X(UserDeduct5)                                                                                 \
    X(TotalDeduct)                                                                                 \
    X(NetPay)                                                                                      \
    X(FICALib)                                                                                     \
    X(MedicareLib)                                                                                 \
    X(FUTALib)                                                                                     \
    X(UnempLib)                                                                                    \
    X(DisbLib)                                                                                     \
    X(UserLib1)                                                                                    \
    X(UserLib2)                                                                                    \
    X(UserLib3)                                                                                    \
    X(UserLib4)                                                                                    \
    X(UserLib5)                                                                                    \
    X(TotalLib)                                                                                    \
    X(AllocatedTip)                                                                                \
    X(HoursPaid)                                                                                   \
    X(DaysPaid)                                                                                    \
    X(OverTimePaid)                                                                                \
    X(HolidayPaid)                                                                                 \
    X(VacationPaid)                                                                                \
    X(SickTimePaid)                                                                                \
    X(OtherTimePaid)                                                                               \
    X(Plan401k)                                                                                    \
    X(Plan403b)                                                                                    \
    X(Plan408k6)                                                                                   \
    X(Plan457b)                                                                                    \
    X(IRASimple)                                                                                   \
    X(NonQualPlan)                                                                                 \
    X(CafePlan)                                                                                    \
    X(FedEarnings)                                                                                 \
    X(StateEarning)                                                                                \
    X(CityEarnings)                                                                                \
    X(FICAEarnings)                                                                                \
    X(MedEarnings)                                                                                 \
    X(FUTAEarnings)                                                                                \
    X(TPSPGross)                                                                                   \
    X(TPSPTaxable)                                                                                 \
    X(UnempEarning)                                                                                \
    X(DisbEarnings)                                                                                \
    X(UICompWages)                                                                                 \
    X(DICompWages)

#define SALVORA_TODATE_ENUM(name) td##name,
enum TToDateItem : int { SALVORA_TODATE_ITEMS(SALVORA_TODATE_ENUM) tdItemCount };
#undef SALVORA_TODATE_ENUM
static_assert(tdItemCount == 75 && tdGrossWages == 16 && tdNetPay == 36 && tdDICompWages == 74);

// Elements of a to-date item: the pay period being processed, then the
// month-, quarter- and year-to-date totals.
enum TToDateElement : int { iCur = 0, iMtd = 1, iQtd = 2, iYtd = 3 };

// "GrossWages" for tdGrossWages; nullptr outside 0..74.
const char* ToDateItemName(int item);

constexpr int MaxPayPeriods = 65;

// One record of a client's employee file (".P25").
struct TEmployeeRec {
    // Identity and personal data
    std::int32_t EmployeeNum;
    TShortString<15> FirstName;
    TShortString<15> MiddleName;
    TShortString<1> MiddleInitial;
    TShortString<20> LastName;
    TShortString<4> Suffix;
    TShortString<43> FullName;
    TShortString<22> Address;
    TShortString<22> City;
    TShortString<2> State;
    TShortString<10> ZipCode;
    TShortString<36> CityStateZip;
    TShortString<2> WorkState;
    std::int32_t WorkStateNum;
    TShortString<6> CityName;
    std::int32_t CityNum;
    TShortString<12> PhoneNumber;
    char16_t Gender; // 'F', 'M', or 0 when not chosen
    TShortString<11> SocSecNum;
    TShortString<20> Department;
    TShortString<20> Position;
    TShortString<40> EmailAddress;
    TShortString<10> DateOfBirth;
    TShortString<10> DateHired;
    TShortString<10> DatePromoted;
    TShortString<10> DateOfRaise;
    TShortString<10> DateReviewed;
    TShortString<10> DateNextRev;
    TShortString<10> DateSuspend;
    TShortString<10> DateSuspEnds;
    TShortString<10> DateResigned;
    std::int32_t EmployeeAge;
    double CurrSalary;
    double InitSalary;
    double PrevSalary;
    double AmtOfRaise;
    double EstRaise;
    double ActualRaise;
    TBool Deceased;
    TShortString<70> Comment1;
    TShortString<70> Comment2;

    // Pay setup and withholding elections
    std::uint8_t Frequency; // 1 weekly, 2 biweekly, 3 semimonthly, 4 monthly
    TBool Single;
    TBool Married;
    TBool HOH;
    TBool Salaried;
    double RegularRate;
    double OverTimeRate;
    TShortString<20> OtherRateDesc;
    double OtherRate;
    double StdRegTime;
    double StdOverTime;
    double VactAccrued;
    double SickAccrued;
    double Plan401kPct;
    double Plan403bPct;
    double Plan408k6Pct;
    double Plan457bPct;
    double IRASimplePct;
    std::int32_t FedWithAllow;
    double FedAddTax;
    std::int32_t StWithAllow;
    double StAddTax;
    double StStdDeduct;
    std::int32_t CityWithAllow;
    double CityAddTax;
    double CityStdDeduct;
    double RegularTime;
    double OverTime;
    double OtherTime;
    double HolidayTime;
    double VacationTime;
    double SickTime;
    TBool GTLIAutoCalc;
    double GTLIFaceAmt;
    double GTLIEmpPmt;
    std::int32_t CheckNumber;
    TBool FedExempt;
    TBool FICAExempt;
    TBool MedExempt;
    TBool FUTAExempt;
    TBool StateExempt;
    TBool UnempExempt;
    TBool DisbExempt;
    TBool FedWithExempt;
    TBool StWithExempt;
    std::int32_t WeeksWorked;
    TBool DirDeposit;
    TShortString<17> BankAcctNum;
    TShortString<9> BankRouting;
    TShortString<15> EmployeeID;
    TShortString<8> AccountType;

    // To-date accumulators: element j of item k is ToDateFlat[4 k + j + 1].
    // The whole block is one array so that both ways of addressing it are the
    // same storage.
    TArrayOf<double, 1, 300> ToDateFlat;

    // User-defined items 1..15: pay 1..5, deductions 6..10, liabilities 11..15
    TArrayOf<double, 1, 15> UserItemRate;
    TArrayOf<std::uint8_t, 1, 15> UserItemMethod;
    TArrayOf<TBool, 1, 20> UserTaxFlags;
    TArrayOf<double, 1, 15> UserItemLimit;

    // Recurring amounts added to every pay period
    double RDepCareBen;
    double RFringeBen;
    double RGTLIAmount;
    TArrayOf<double, 1, 5> RUserPay;
    double RHealthIns;
    TArrayOf<double, 1, 5> RUserDeduct;
    TArrayOf<double, 1, 5> RUserLib;
    double RNonQualPlan;

    // Form W-2
    TShortString<10> FW2CtrlNum;
    std::uint8_t Unused_3827[21];
    TArrayOf<TShortString<2>, 1, 4> FW2Box12Code;
    TArrayOf<double, 1, 4> FW2Box12Amt;
    TArrayOf<TBool, 1, 3> FW2Box13Chk; // statutory, retirement plan, third-party sick pay
    TArrayOf<TShortString<10>, 1, 3> FW2Box14Desc;
    TArrayOf<double, 1, 3> FW2Box14Amt;
    TShortString<2> FW2Box15Text;
    TShortString<11> FW2StateID2;
    double FW2Box16Amt;
    double FW2Box17Amt;
    double FW2Box18Amt;
    double FW2Box19Amt;
    TShortString<6> FW2Box20Text;

    // Form W-4
    TBool FW4Process;
    TBool FW4Box2c;
    double FW4Box3a;
    double FW4Box3b;
    double FW4Box3;
    double FW4Box4a;
    double FW4Box4b;
    std::uint8_t Unused_4064[1];

    // Form 1095-C. Monthly lines: index 0 = all 12 months, 1..12 = Jan..Dec.
    TBool F1095CVoid;
    TBool F1095CCorrect;
    TShortString<2> F1095CPSM;
    TArrayOf<TShortString<2>, 0, 12> F1095CBox14;
    TArrayOf<double, 0, 12> F1095CBox15;
    TArrayOf<TShortString<2>, 0, 12> F1095CBox16;
    TArrayOf<TShortString<20>, 0, 12> F1095CBox17;
    TBool F1095CCovInd;
    TArrayOf<TShortString<15>, 1, 13> F1095CBoxaFN;
    TArrayOf<TShortString<1>, 1, 13> F1095CBoxaMI;
    TArrayOf<TShortString<22>, 1, 13> F1095CBoxaLN;
    TArrayOf<TShortString<11>, 1, 13> F1095CBoxb;
    TArrayOf<TShortString<10>, 1, 13> F1095CBoxc;
    TArrayOf<TBool, 1, 13> F1095CBoxd;
    TArrayOf<TArrayOf<TBool, 1, 12>, 1, 13> F1095CBoxe; // [covered individual][month]

    std::uint8_t Unused_5530[6];

    // Pay-period history, by posted period p
    TArrayOf<std::int32_t, 1, MaxPayPeriods> PPPCheckNumber;
    TArrayOf<TArrayOf<double, 1, MaxPayPeriods>, 0, tdItemCount - 1> History; // [item][p]
    std::uint8_t Unused_44800[120];

    double& ToDate(int item, int element) { return ToDateFlat[FlatIndex(item, element)]; }
    double ToDate(int item, int element) const { return ToDateFlat[FlatIndex(item, element)]; }

    // A new employee: zero, city "NONE" (record 1 of the city file) and the
    // user-item limits at their maximum.
    static void InitNew(TEmployeeRec& rec);

private:
    static int FlatIndex(int item, int element);
};

static_assert(IsRecordType<TEmployeeRec>());
static_assert(sizeof(TEmployeeRec) == 44920);

#define SALVORA_AT(field, offset) static_assert(offsetof(TEmployeeRec, field) == (offset), #field)
SALVORA_AT(EmployeeNum, 0);
SALVORA_AT(FirstName, 4);
SALVORA_AT(MiddleName, 20);
SALVORA_AT(MiddleInitial, 36);
SALVORA_AT(LastName, 38);
SALVORA_AT(Suffix, 59);
SALVORA_AT(FullName, 64);
SALVORA_AT(Address, 108);
SALVORA_AT(City, 131);
SALVORA_AT(State, 154);
SALVORA_AT(ZipCode, 157);
SALVORA_AT(CityStateZip, 168);
SALVORA_AT(WorkState, 205);
SALVORA_AT(WorkStateNum, 208);
SALVORA_AT(CityName, 212);
SALVORA_AT(CityNum, 220);
SALVORA_AT(PhoneNumber, 224);
SALVORA_AT(Gender, 238);
SALVORA_AT(SocSecNum, 240);
SALVORA_AT(Department, 252);
SALVORA_AT(Position, 273);
SALVORA_AT(EmailAddress, 294);
SALVORA_AT(DateOfBirth, 335);
SALVORA_AT(DateHired, 346);
SALVORA_AT(DatePromoted, 357);
SALVORA_AT(DateOfRaise, 368);
SALVORA_AT(DateReviewed, 379);
SALVORA_AT(DateNextRev, 390);
SALVORA_AT(DateSuspend, 401);
SALVORA_AT(DateSuspEnds, 412);
SALVORA_AT(DateResigned, 423);
SALVORA_AT(EmployeeAge, 436);
SALVORA_AT(CurrSalary, 440);
SALVORA_AT(InitSalary, 448);
SALVORA_AT(PrevSalary, 456);
SALVORA_AT(AmtOfRaise, 464);
SALVORA_AT(EstRaise, 472);
SALVORA_AT(ActualRaise, 480);
SALVORA_AT(Deceased, 488);
SALVORA_AT(Comment1, 489);
SALVORA_AT(Comment2, 560);
SALVORA_AT(Frequency, 631);
SALVORA_AT(Single, 632);
SALVORA_AT(Married, 633);
SALVORA_AT(HOH, 634);
SALVORA_AT(Salaried, 635);
SALVORA_AT(RegularRate, 640);
SALVORA_AT(OverTimeRate, 648);
SALVORA_AT(OtherRateDesc, 656);
SALVORA_AT(OtherRate, 680);
SALVORA_AT(StdRegTime, 688);
SALVORA_AT(StdOverTime, 696);
SALVORA_AT(VactAccrued, 704);
SALVORA_AT(SickAccrued, 712);
SALVORA_AT(Plan401kPct, 720);
SALVORA_AT(Plan403bPct, 728);
SALVORA_AT(Plan408k6Pct, 736);
SALVORA_AT(Plan457bPct, 744);
SALVORA_AT(IRASimplePct, 752);
SALVORA_AT(FedWithAllow, 760);
SALVORA_AT(FedAddTax, 768);
SALVORA_AT(StWithAllow, 776);
SALVORA_AT(StAddTax, 784);
SALVORA_AT(StStdDeduct, 792);
SALVORA_AT(CityWithAllow, 800);
SALVORA_AT(CityAddTax, 808);
SALVORA_AT(CityStdDeduct, 816);
SALVORA_AT(RegularTime, 824);
SALVORA_AT(OverTime, 832);
SALVORA_AT(OtherTime, 840);
SALVORA_AT(HolidayTime, 848);
SALVORA_AT(VacationTime, 856);
SALVORA_AT(SickTime, 864);
SALVORA_AT(GTLIAutoCalc, 872);
SALVORA_AT(GTLIFaceAmt, 880);
SALVORA_AT(GTLIEmpPmt, 888);
SALVORA_AT(CheckNumber, 896);
SALVORA_AT(FedExempt, 900);
SALVORA_AT(FICAExempt, 901);
SALVORA_AT(MedExempt, 902);
SALVORA_AT(FUTAExempt, 903);
SALVORA_AT(StateExempt, 904);
SALVORA_AT(UnempExempt, 905);
SALVORA_AT(DisbExempt, 906);
SALVORA_AT(FedWithExempt, 907);
SALVORA_AT(StWithExempt, 908);
SALVORA_AT(WeeksWorked, 912);
SALVORA_AT(DirDeposit, 916);
SALVORA_AT(BankAcctNum, 917);
SALVORA_AT(BankRouting, 935);
SALVORA_AT(EmployeeID, 945);
SALVORA_AT(AccountType, 961);
SALVORA_AT(ToDateFlat, 976);
static_assert(offsetof(TEmployeeRec, ToDateFlat) + 32 * tdWages == 976);
static_assert(offsetof(TEmployeeRec, ToDateFlat) + 32 * tdUserPay1 == 1328);
static_assert(offsetof(TEmployeeRec, ToDateFlat) + 32 * tdGrossWages + 8 * iMtd == 1496);
static_assert(offsetof(TEmployeeRec, ToDateFlat) + 32 * tdUserDeduct1 == 1936);
static_assert(offsetof(TEmployeeRec, ToDateFlat) + 32 * tdNetPay + 8 * iYtd == 2152);
static_assert(offsetof(TEmployeeRec, ToDateFlat) + 32 * tdUserLib1 == 2320);
static_assert(offsetof(TEmployeeRec, ToDateFlat) + 32 * tdAllocatedTip == 2512);
static_assert(offsetof(TEmployeeRec, ToDateFlat) + 32 * tdPlan401k == 2768);
static_assert(offsetof(TEmployeeRec, ToDateFlat) + 32 * tdFedEarnings == 2992);
static_assert(offsetof(TEmployeeRec, ToDateFlat) + 32 * tdDICompWages == 3344);
SALVORA_AT(UserItemRate, 3376);
SALVORA_AT(UserItemMethod, 3496);
SALVORA_AT(UserTaxFlags, 3511);
SALVORA_AT(UserItemLimit, 3536);
SALVORA_AT(RDepCareBen, 3656);
SALVORA_AT(RFringeBen, 3664);
SALVORA_AT(RGTLIAmount, 3672);
SALVORA_AT(RUserPay, 3680);
SALVORA_AT(RHealthIns, 3720);
SALVORA_AT(RUserDeduct, 3728);
SALVORA_AT(RUserLib, 3768);
SALVORA_AT(RNonQualPlan, 3808);
SALVORA_AT(FW2CtrlNum, 3816);
SALVORA_AT(Unused_3827, 3827);
SALVORA_AT(FW2Box12Code, 3848);
static_assert(offsetof(TEmployeeRec, FW2Box12Code) + 3 * 3 == 3857); // FW2Box12Code4
SALVORA_AT(FW2Box12Amt, 3864);
static_assert(offsetof(TEmployeeRec, FW2Box12Amt) + 3 * 8 == 3888); // FW2Box12Amt4
SALVORA_AT(FW2Box13Chk, 3896);
SALVORA_AT(FW2Box14Desc, 3899);
static_assert(offsetof(TEmployeeRec, FW2Box14Desc) + 2 * 11 == 3921); // FW2Box14Desc3
SALVORA_AT(FW2Box14Amt, 3936);
static_assert(offsetof(TEmployeeRec, FW2Box14Amt) + 2 * 8 == 3952); // FW2Box14Amt3
SALVORA_AT(FW2Box15Text, 3960);
SALVORA_AT(FW2StateID2, 3963);
SALVORA_AT(FW2Box16Amt, 3976);
SALVORA_AT(FW2Box17Amt, 3984);
SALVORA_AT(FW2Box18Amt, 3992);
SALVORA_AT(FW2Box19Amt, 4000);
SALVORA_AT(FW2Box20Text, 4008);
SALVORA_AT(FW4Process, 4015);
SALVORA_AT(FW4Box2c, 4016);
SALVORA_AT(FW4Box3a, 4024);
SALVORA_AT(FW4Box3b, 4032);
SALVORA_AT(FW4Box3, 4040);
SALVORA_AT(FW4Box4a, 4048);
SALVORA_AT(FW4Box4b, 4056);
SALVORA_AT(Unused_4064, 4064);
SALVORA_AT(F1095CVoid, 4065);
SALVORA_AT(F1095CCorrect, 4066);
SALVORA_AT(F1095CPSM, 4067);
SALVORA_AT(F1095CBox14, 4070);
SALVORA_AT(F1095CBox15, 4112);
SALVORA_AT(F1095CBox16, 4216);
SALVORA_AT(F1095CBox17, 4255);
SALVORA_AT(F1095CCovInd, 4528);
SALVORA_AT(F1095CBoxaFN, 4529);
SALVORA_AT(F1095CBoxaMI, 4737);
SALVORA_AT(F1095CBoxaLN, 4763);
SALVORA_AT(F1095CBoxb, 5062);
SALVORA_AT(F1095CBoxc, 5218);
SALVORA_AT(F1095CBoxd, 5361);
SALVORA_AT(F1095CBoxe, 5374);
SALVORA_AT(Unused_5530, 5530);
SALVORA_AT(PPPCheckNumber, 5536);
SALVORA_AT(History, 5800);
static_assert(offsetof(TEmployeeRec, History) + 520 * tdGrossWages == 14120);
static_assert(offsetof(TEmployeeRec, History) + 520 * tdGrossWages + 8 * (65 - 1) == 14632);
SALVORA_AT(Unused_44800, 44800);
#undef SALVORA_AT
