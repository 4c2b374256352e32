#pragma once

// Ids of the text library's templates that the news generators fetch: the subject and the body
// of each item. The wording behind an id is data of the text file, not of the program.
namespace NewsTemplate {
// Contracts and offers.
constexpr int kContractSignedBody = 4;
constexpr int kContractSignedSubject = 5;
constexpr int kNextSeasonContractBody = 6;  // a contract that starts next season
constexpr int kNextSeasonContractSubject = 7;
constexpr int kContractSignedMessageBody = 11;  // to the signing team's manager
constexpr int kContractSignedMessageSubject = 12;
constexpr int kOfferDeclinedBody = 15;
constexpr int kOfferDeclinedSubject = 16;
constexpr int kOfferChosenBody = 21;
constexpr int kOfferChosenSubject = 22;
constexpr int kContractExtensionBody = 49;
constexpr int kContractExtensionSubject = 50;
constexpr int kOfferSheetNotMatchedBody = 53;
constexpr int kOfferSheetNotMatchedSubject = 54;
constexpr int kOfferSheetMatchedBody = 55;
constexpr int kOfferSheetMatchedSubject = 56;
constexpr int kNotReSignedSubject = 228;
constexpr int kNotReSignedBody = 229;
constexpr int kOfferRenewedSubject = 246;
constexpr int kOfferRenewedBody = 247;

// Trades and transfers.
constexpr int kStarTradeBody = 23;  // both sides' first players are stars
constexpr int kStarTradeSubject = 24;
constexpr int kTradeSubject = 25;
constexpr int kTradeBody = 26;
constexpr int kTransferSubject = 239;
constexpr int kTransferBody = 240;

// Injuries, in a game and away from one.
constexpr int kGameInjurySubject = 27;
constexpr int kGameInjuryBody = 28;
constexpr int kGameCareerEndingInjurySubject = 33;
constexpr int kGameCareerEndingInjuryBody = 34;
constexpr int kGamePlayingHurtSubject = 35;
constexpr int kGamePlayingHurtBody = 36;
constexpr int kInjuryBody = 212;
constexpr int kInjurySubject = 213;
constexpr int kPlayingHurtSubject = 214;
constexpr int kPlayingHurtBody = 215;
constexpr int kCareerEndingInjurySubject = 216;
constexpr int kCareerEndingInjuryBody = 217;

// Players.
constexpr int kRetirementSubject = 58;
constexpr int kRetirementBody = 59;
constexpr int kRightsRenouncedSubject = 222;
constexpr int kRightsRenouncedBody = 223;
constexpr int kWaiverClaimSubject = 311;
constexpr int kWaiverClaimBody = 312;
constexpr int kPlacedOnWaiversSubject = 313;
constexpr int kPlacedOnWaiversBody = 314;
constexpr int kRetiredToStaffSubject = 319;
constexpr int kRetiredToStaffBody = 320;
constexpr int kPlayersOfTheMonthSubject = 445;
constexpr int kPlayersOfTheMonthBody = 446;

// Awards and the hall of fame; the award bodies go by the award's kind.
constexpr int kMvpAwardBody = 197;
constexpr int kMostGoalsAwardBody = 198;
constexpr int kMostPointsAwardBody = 199;
constexpr int kBestPlusMinusAwardBody = 200;
constexpr int kFewestGoalsAgainstAwardBody = 201;
constexpr int kBestSavePercentageAwardBody = 202;
constexpr int kPlayoffMvpAwardBody = 203;
constexpr int kBestGoalieAwardBody = 204;
constexpr int kBestDefencemanAwardBody = 205;
constexpr int kBestRookieAwardBody = 206;
constexpr int kBestDefensiveForwardAwardBody = 207;
constexpr int kBestGeneralManagerAwardBody = 208;
constexpr int kAwardSubject = 209;
constexpr int kGeneralManagerAwardSubject = 492;
constexpr int kHallOfFameInducteeSubject = 219;
constexpr int kHallOfFameSkaterBody = 220;
constexpr int kHallOfFameGoalieBody = 221;

// The leagues.
constexpr int kManagerHiredBody = 2;
constexpr int kManagerHiredSubject = 3;
constexpr int kChampionBody = 210;
constexpr int kChampionSubject = 211;
constexpr int kMoneyPoolSubject = 230;
constexpr int kMoneyPoolBody = 231;
constexpr int kLocalTvDealSubject = 232;
constexpr int kLocalTvDealBody = 233;
constexpr int kLeagueCompositionSubject = 234;
constexpr int kLeagueCompositionBody = 235;
constexpr int kLeagueFoldedSubject = 236;
constexpr int kLeagueFoldedBody = 237;
constexpr int kLeagueInfoSubject = 248;  // to a newly hired manager
constexpr int kLeagueInfoBody = 249;
constexpr int kComplianceBuyoutSubject = 517;
constexpr int kComplianceBuyoutBody = 518;
constexpr int kComplianceBuyoutAnnouncementSubject = 519;
constexpr int kComplianceBuyoutAnnouncementBody = 520;

// General managers and head coaches.
constexpr int kGeneralManagerDismissedSubject = 153;
constexpr int kManagerFiredSubject = 154;
constexpr int kManagerFiredBody = 155;
constexpr int kGeneralManagerDismissedBody = 156;
constexpr int kGeneralManagerHiredSubject = 157;
constexpr int kGeneralManagerHiredBody = 158;
constexpr int kManagerContractExpiringSubject = 159;
constexpr int kManagerContractExpiringBody = 160;
constexpr int kManagerExtensionSubject = 161;
constexpr int kManagerExtensionBody = 162;
constexpr int kHeadCoachRetiredSubject = 224;
constexpr int kHeadCoachRetiredBody = 225;
constexpr int kGeneralManagerRetiredSubject = 226;
constexpr int kGeneralManagerRetiredBody = 227;
constexpr int kHeadCoachDismissedSubject = 299;
constexpr int kHeadCoachDismissedBody = 300;
constexpr int kGeneralManagerUnderPressureSubject = 301;
constexpr int kGeneralManagerUnderPressureBody = 302;
constexpr int kHeadCoachUnderPressureSubject = 303;
constexpr int kHeadCoachUnderPressureBody = 304;
constexpr int kJobOfferSubject = 305;
constexpr int kJobOfferBody = 306;
constexpr int kHeadCoachHiredSubject = 307;
constexpr int kHeadCoachHiredBody = 308;
constexpr int kStaffLeftTeamSubject = 309;
constexpr int kStaffLeftTeamBody = 310;
constexpr int kCoachPressureBody = 315;  // the head coach under pressure, with his general manager
constexpr int kCoachPressureSubject = 316;
constexpr int kStaffContractExpiringSubject = 317;
constexpr int kStaffContractExpiringBody = 318;

// A human manager's own messages.
constexpr int kWelcomeBody = 321;
constexpr int kWelcomeSubject = 322;
}  // namespace NewsTemplate
