/*
 * Gives names to the ids under which Language looks up its texts, so that code asks for
 * text::Cancel and not for 464. The number is what stands before the separator on a line of the
 * language file, so changing it here alone makes the name show another text or the visible error
 * text. Ids follow no order across the list, and related texts can lie far apart, so a name should
 * not be worked out from its neighbour. As inline constexpr values they can be included anywhere
 * without a second definition and used where a compile-time constant is needed.
 */
#pragma once

// The ids of the texts that the code shows. Their wording is in content/lang/EN_EN.tsv, under the same names.
namespace skv::text {

// Common words
inline constexpr int Ok = 460;
// Language returns this text from CANCEL() and the one before it from OK(), so a new number for
// either also changes what those two give.
inline constexpr int Cancel = 464;
inline constexpr int Buy = 467;
inline constexpr int Continue = 851;
inline constexpr int Confirm = 860;
inline constexpr int Share = 877;
inline constexpr int Skip = 1459;
inline constexpr int PremiumBuy = 1089;
inline constexpr int SpeedUp = 482;
inline constexpr int Reward = 850;
inline constexpr int TapToSee = 875;
// Seconds, minutes and hours are 480, 476 and 479, so a unit has to be picked by name and not by
// stepping from one id to the next.
inline constexpr int TimeSeconds = 480;
// Takes a number: getText(text::TimeMinutes, 5) puts 5 where the wording has its first "^".
inline constexpr int TimeMinutes = 476;
inline constexpr int TimeHours = 479;
inline constexpr int NoConnection = 1650;
inline constexpr int AlreadyHave = 1465;
inline constexpr int RestartNotice = 1558;
// The highest id in this list. A new text from 1979 up cannot clash with a name here, but the
// language files have to be checked for it too.
inline constexpr int DamagedSaveKeptAside = 1978;

// Floor kinds (their ids are the kinds' own) and skills
inline constexpr int Expert = 438;
// The kinds run from 468 to 473 without a gap. As a kind's value is also its text id, renumbering
// one here would part the name from its kind.
inline constexpr int TypeSecurity = 468;
inline constexpr int TypeFood = 469;
inline constexpr int TypeScience = 470;
inline constexpr int TypeWorkshop = 471;
inline constexpr int TypeCulture = 472;
inline constexpr int TypeShelter = 473;
// The skills stand in the order of the floor kinds, each 25 below its kind: 443 + 25 = 468 for
// security and 447 + 25 = 472 for culture. Shelter has no skill in this list.
inline constexpr int SkillSecurity = 443;
inline constexpr int SkillFood = 444;
inline constexpr int SkillScience = 445;
inline constexpr int SkillWorkshop = 446;
inline constexpr int SkillCulture = 447;

// Digging and choosing floors
inline constexpr int NewFloor = 1780;
inline constexpr int FreeFloor = 484;
inline constexpr int UnderConstruction = 477;
inline constexpr int OpenFloor = 1552;
inline constexpr int FloorsToAssessment = 1716;
inline constexpr int ChooseFloorTitle = 466;
inline constexpr int ChoosePremiumFloorTitle = 475;
inline constexpr int PremiumOnlyTitle = 1536;
inline constexpr int ChooseFloorShopHint = 1541;
inline constexpr int MoreFloorsSoon = 1514;

// Production
inline constexpr int Hire = 512;
inline constexpr int Fire = 513;
inline constexpr int Produce = 514;
inline constexpr int Sell = 518;
inline constexpr int Unlock = 519;
inline constexpr int ProductionReady = 517;
inline constexpr int SlotBlocked = 842;
// Two workers are 881 and three are 843, so the number of workers has to choose a name; no sum
// leads from one id to the other.
inline constexpr int SlotNeedsTwoWorkers = 881;
inline constexpr int SlotNeedsThreeWorkers = 843;
inline constexpr int OtherGoodInProduction = 1775;
inline constexpr int InstantProduction = 1710;
inline constexpr int SkillBonus = 1797;
inline constexpr int CourierBonus = 1798;

// Hiring
inline constexpr int EmptyWorkPlace = 511;
inline constexpr int UnemployedHeading = 520;
inline constexpr int EmployedHeading = 521;
inline constexpr int NobodyToHire = 844;
inline constexpr int HireEmployedQuestion = 857;
inline constexpr int FinishProductionFirst = 510;
inline constexpr int PerfectMatch = 1804;
inline constexpr int WorkaholicHeading = 1835;
inline constexpr int WorkaholicTitle = 1836;
inline constexpr int WorkaholicInfo = 1837;
inline constexpr int OfferedFor = 1861;

// Residents
inline constexpr int ResidentHome = 503;
inline constexpr int ResidentWork = 504;
inline constexpr int Speciality = 505;
inline constexpr int EvictQuestion = 495;
inline constexpr int MoveOut = 506;
// The ids from 496 to 500 are not all about moving in, as ArrivesIn is 498, so a test by range
// would take in one too many.
inline constexpr int MoveIn = 500;
inline constexpr int MoveInFriend = 496;
inline constexpr int MoveInNext = 497;
inline constexpr int ArrivesIn = 498;
inline constexpr int MoveInInstant = 499;
inline constexpr int InviteMore = 502;
inline constexpr int NoFriendsToMoveIn = 507;
inline constexpr int NoFriendsToMoveInHint = 508;
inline constexpr int NextResidentSign = 1825;
inline constexpr int SheltersFullSign = 1856;
// Title, balloon and button are 1828, 1862 and 456. Only the shared start of their names shows
// that they belong together.
inline constexpr int SpeedUpArrivalTitle = 1828;
inline constexpr int SpeedUpArrivalBalloon = 1862;
inline constexpr int SpeedUpArrivalButton = 456;
inline constexpr int PremiumArrivalTitle = 1830;
inline constexpr int PremiumArrivalInfo = 1831;
inline constexpr int FamilyTitle = 1832;
inline constexpr int FamilyLine1 = 1833;
inline constexpr int FamilyLine2 = 1834;
inline constexpr int NoRoomTitle = 1752;
inline constexpr int NoRoomInfo = 1753;

// Experts and training
inline constexpr int ExpertSkill = 441;
inline constexpr int ExpertIntroduction = 457;
inline constexpr int ExpertWaitsForFloor = 459;
inline constexpr int ExpertPreparing = 1689;
inline constexpr int ExpertReady = 1355;
inline constexpr int ExpertOnlyProductionFloors = 1352;
inline constexpr int ExpertNobodyToTrain = 1354;
inline constexpr int TrainingBarTitle = 1353;
inline constexpr int ChooseTraineeTitle = 461;
inline constexpr int TraineeAtTopSkill = 462;
inline constexpr int Train = 463;
inline constexpr int NobodyToTrain = 465;
inline constexpr int ChooseTraineeFooter = 1796;
inline constexpr int CancelTrainingQuestion = 1795;
inline constexpr int TrainingCompleted = 1709;
inline constexpr int AssessmentTitle = 845;
inline constexpr int AssessmentScore = 846;
inline constexpr int AssessmentSurvival = 847;
// One and many have separate ids: 848 and 1513 for years, 849 and 1512 for months. Language only
// looks up and fills in, so the caller has to choose by the count.
inline constexpr int Year = 848;
inline constexpr int Years = 1513;
inline constexpr int Month = 849;
inline constexpr int Months = 1512;

// Elevators
inline constexpr int ElevatorUpgrade = 1090;
inline constexpr int ElevatorNext = 1097;
inline constexpr int ElevatorPremiumAlternative = 1100;
inline constexpr int ElevatorPremiumOnly = 1196;
inline constexpr int ElevatorAllBought = 1101;

// Visiting friends and their gifts
inline constexpr int VisitorBonus = 1649;
// The visitors' texts come in pairs up to 1503, with the info one above its title: 1492 and 1493
// here, 1502 and 1503 for the last.
inline constexpr int VisitorRichTitle = 1492;
inline constexpr int VisitorRichInfo = 1493;
inline constexpr int VisitorCustomerTitle = 1494;
inline constexpr int VisitorCustomerInfo = 1495;
inline constexpr int VisitorInventorTitle = 1496;
inline constexpr int VisitorInventorInfo = 1497;
inline constexpr int VisitorMinerTitle = 1498;
inline constexpr int VisitorMinerInfo = 1499;
inline constexpr int VisitorMechanicTitle = 1500;
inline constexpr int VisitorMechanicInfo = 1501;
inline constexpr int VisitorMasterMechanicTitle = 1502;
inline constexpr int VisitorMasterMechanicInfo = 1503;

// Shop
inline constexpr int ShopTitle = 861;
inline constexpr int PackGold = 1326;
inline constexpr int PackDiamonds = 1327;
inline constexpr int PackSupplies = 1328;
inline constexpr int NotEnoughFunds = 1323;
// The packs run gold, diamonds, supplies from 1326 to 1328, but the currencies' names are 1329,
// 862 and 1325. An offset that works for the packs fails here.
inline constexpr int CurrencyGold = 1329;
inline constexpr int CurrencyDiamonds = 862;
inline constexpr int CurrencySupplies = 1325;
inline constexpr int MorePacks = 1330;
inline constexpr int GoToShop = 1331;
inline constexpr int PurchaseConfirmedTitle = 1733;
inline constexpr int PurchaseConfirmedMessage = 1734;

// Timed offers
inline constexpr int OfferTitle = 1476;
inline constexpr int OfferSecondsLeft = 1919;
inline constexpr int OfferFloorTitle = 1472;
inline constexpr int OfferPlusBonuses = 1473;
inline constexpr int OfferCurrenciesTitle = 1474;
inline constexpr int OfferPlusResidents = 1475;
inline constexpr int OfferFillShelterTitle = 1735;
// The info is 1537, far from this title, and 1538 after it belongs to instant production. The
// visitors' rule of title plus one does not hold for offers.
inline constexpr int OfferInstantSaleTitle = 1904;
inline constexpr int OfferInstantSaleInfo = 1537;
inline constexpr int OfferInstantProductionInfo = 1538;
// The teasers fill 1842 to 1847 except for TeaserShelterFloor, which is 1857, so a test by range
// would miss that one.
inline constexpr int TeaserCurrencies = 1842;
inline constexpr int TeaserPremiumFloor = 1843;
inline constexpr int TeaserFloorAndCurrency = 1844;
inline constexpr int TeaserShelterFloor = 1857;
inline constexpr int TeaserFillShelter = 1845;
inline constexpr int TeaserInstantProduction = 1846;
inline constexpr int TeaserInstantSale = 1847;

// Achievements, treasures, daily rewards and gift codes
inline constexpr int AchievementsTitle = 873;
inline constexpr int AchievementUnlocked = 874;
inline constexpr int Collect = 878;
inline constexpr int ShareHint = 1458;
inline constexpr int TreasureTitle = 1291;
inline constexpr int TreasureInfo = 1488;
// Here the name has the higher number, 1774, and the text that goes with it the lower, 1773.
inline constexpr int TreasurePostName = 1774;
inline constexpr int TreasurePostText = 1773;
// The daily reward's ids run from 1741 to 1751 without a gap. 1752 is already NoRoomTitle, so a
// further text cannot simply continue the run.
inline constexpr int DailyRewardTitle = 1741;
inline constexpr int DailyRewardSubtitle = 1742;
inline constexpr int DailyRewardComeBack = 1743;
inline constexpr int DailyRewardClaim = 1744;
inline constexpr int DailyRewardDay = 1745;
inline constexpr int DailyRewardDaysLeft = 1746;
inline constexpr int DailyRewardInfoLine = 1747;
inline constexpr int DailyRewardInfoFooter = 1748;
inline constexpr int DailyRewardResident = 1749;
inline constexpr int DailyRewardResidentWon = 1750;
inline constexpr int DailyRewardCycleEnd = 1751;
inline constexpr int GiftCodeTitle = 1461;
inline constexpr int GiftCodePrompt = 1462;
inline constexpr int GiftCodeRedeem = 1460;
inline constexpr int GiftCodeWait = 1463;
// Hours are 1800 and the single hour is 1801, so here the plural has the lower id. As with years
// and months, the caller chooses.
inline constexpr int GiftCodeWaitHours = 1800;
inline constexpr int GiftCodeWaitHour = 1801;
inline constexpr int GiftCodeUnknown = 1464;
inline constexpr int GiftFloorTitle = 1706;

// Prompts
inline constexpr int NotificationsPromptTitle = 1466;
inline constexpr int NotificationsPromptInfo = 1550;
inline constexpr int NotificationsPromptButton = 1467;
inline constexpr int RateTitle = 1468;
inline constexpr int RateRequest = 1469;
// The request has three wordings, 1469, 1738 and 1976. Language knows nothing of platforms, so the
// code that asks has to pick the right one.
inline constexpr int RateRequestAndroid = 1738;
inline constexpr int RateRequestAmazon = 1976;
inline constexpr int RateButton = 1728;
inline constexpr int RateLater = 1549;
inline constexpr int MarketingTitle = 1865;
inline constexpr int MarketingButton = 1863;

// Saved games and updates
inline constexpr int SaveChoiceTitle = 1477;
inline constexpr int SaveChoiceQuestion = 1478;
inline constexpr int SaveChoiceFloors = 1479;
inline constexpr int SaveChoiceDiamonds = 1480;
inline constexpr int SaveChoiceLoad = 1481;
inline constexpr int UpdateTitle = 1489;
inline constexpr int UpdateInfo = 1491;
inline constexpr int UpdateButton = 1712;
// These three run downwards: title 1732, info 1731, button 1730.
inline constexpr int ContentErrorTitle = 1732;
inline constexpr int ContentErrorInfo = 1731;
inline constexpr int ContentErrorButton = 1730;

// Menu, settings and credits
inline constexpr int MenuTitle = 485;
// The menu's texts take up 485 to 494, and 495 is EvictQuestion, so a new menu entry needs an id
// from elsewhere.
inline constexpr int MenuFriends = 486;
inline constexpr int MenuAchievements = 487;
inline constexpr int MenuAvatar = 488;
inline constexpr int MenuElevators = 489;
inline constexpr int MenuShop = 490;
inline constexpr int MenuSettings = 491;
inline constexpr int MenuAbout = 492;
inline constexpr int MenuResidentCentre = 493;
inline constexpr int MenuGiftCode = 494;
inline constexpr int SettingsTitle = 864;
inline constexpr int SettingSounds = 865;
inline constexpr int SettingMusic = 866;
inline constexpr int SettingNotifications = 867;
inline constexpr int On = 868;
inline constexpr int Off = 869;
inline constexpr int AvatarTitle = 859;
inline constexpr int AvatarNewLook = 858;
inline constexpr int AboutTitle = 871;
inline constexpr int TermsOfUse = 872;
inline constexpr int Credits = 1504;
// PartnerButton shows this while the account is logged out and LogOut while it is logged in, so
// the label tells what a tap does and not how things stand.
inline constexpr int LogIn = 1539;
inline constexpr int LogOut = 1540;
inline constexpr int LogOutQuestion = 1553;
inline constexpr int LogOutWarning = 1554;
inline constexpr int ExitQuestion = 1868;
inline constexpr int ExitStay = 1974;
inline constexpr int ExitLeave = 1975;

// Friends and the tunnel
inline constexpr int FriendsTitle = 1334;
inline constexpr int InviteSelected = 1335;
inline constexpr int InviteSelectedLocked = 1515;
inline constexpr int NoFriendsToList = 1336;
inline constexpr int InviteFriends = 1337;
inline constexpr int InvitationProgress = 1338;
inline constexpr int FriendCodeTitle = 1339;
inline constexpr int FriendCodePrompt = 1340;
inline constexpr int OwnFriendCode = 1341;
inline constexpr int AddFriend = 1345;
inline constexpr int InvitationsTitle = 1346;
inline constexpr int RankingTitle = 1347;
inline constexpr int RequestsTitle = 1349;
inline constexpr int AcceptRequest = 1350;
inline constexpr int NoRequests = 1351;
inline constexpr int AddNeighbourQuestion = 880;
inline constexpr int FriendsHired = 524;
inline constexpr int FriendFloors = 525;
inline constexpr int FriendCodeUnknown = 1517;
inline constexpr int FriendCodeOwn = 1736;
inline constexpr int InvitationTitle = 1727;
inline constexpr int InvitationMessage = 1725;
inline constexpr int VisitFriendsSign = 1858;
inline constexpr int TunnelWalking = 527;
inline constexpr int NextSupplyIn = 526;
inline constexpr int SupplyReady = 1715;
inline constexpr int ShaftClockIdle = 1860;
inline constexpr int AddFriendShaftLine1 = 1723;
inline constexpr int AddFriendShaftLine2 = 1724;
inline constexpr int FirstFriendName = 776;
// Each surname is one above its first name: 776 and 777 here, 772 and 773 for the second friend.
// The third friend has only a surname in this list, 778.
inline constexpr int FirstFriendSurname = 777;
inline constexpr int SecondFriendName = 772;
inline constexpr int SecondFriendSurname = 773;
inline constexpr int ThirdFriendSurname = 778;

// The intro
inline constexpr int IntroCaption1 = 1687;
// The captions are numbered by name and not by id: 1 and 2 are 1687 and 1688, 3 is 1705, and 4 to
// 6 are 1684 to 1686. Counting up from the first would reach 1689 at the third, which is
// ExpertPreparing.
inline constexpr int IntroCaption2 = 1688;
inline constexpr int IntroCaption3 = 1705;
inline constexpr int IntroCaption4 = 1684;
inline constexpr int IntroCaption5 = 1685;
inline constexpr int IntroCaption6 = 1686;
inline constexpr int IntroSkipHint = 1867;

// Lessons and guided gifts
inline constexpr int TutorName = 1425;
// A surname is two above its first name here, because two residents alternate: names 1425 and
// 1426, then surnames 1427 and 1428.
inline constexpr int TutorSurname = 1427;
inline constexpr int SecondResidentName = 1426;
inline constexpr int SecondResidentSurname = 1428;
inline constexpr int TutorialOpening = 1799;
inline constexpr int CourierLessonTitle = 1802;
inline constexpr int CourierLessonInfo = 1803;
inline constexpr int BasicsSummary1 = 1690;
inline constexpr int BasicsSummary2 = 1691;
inline constexpr int BasicsSummary3 = 1692;
inline constexpr int BasicsSummary4 = 1693;
inline constexpr int FriendsSummary1 = 1694;
inline constexpr int FriendsSummary2 = 1695;
inline constexpr int FriendsSummary3 = 1696;
inline constexpr int TunnelSummary1 = 1697;
// 1698 is skipped: the tunnel's summary is 1697, 1699 and 1700, while the other summaries have no
// gaps. A loop that adds to the first id would go wrong at this line.
inline constexpr int TunnelSummary2 = 1699;
inline constexpr int TunnelSummary3 = 1700;
inline constexpr int ExpertSummary1 = 1701;
inline constexpr int ExpertSummary2 = 1702;
inline constexpr int ExpertSummary3 = 1703;
inline constexpr int GiftDiamonds = 1450;
inline constexpr int GiftSupplies = 1451;
inline constexpr int GiftTake = 1490;
inline constexpr int GuidedTitle = 1452;
inline constexpr int GuidedHire = 1453;
inline constexpr int GuidedConstruction = 1454;
inline constexpr int GuidedProduction = 1455;
inline constexpr int GuidedSale = 1456;
inline constexpr int GuidedUnlock = 1457;
// Stands apart at 1977, while the other guided texts run from 1452 to 1457.
inline constexpr int GuidedWorkaholic = 1977;

// The guide
inline constexpr int ResidentCentreTitle = 1651;
inline constexpr int SeasonTitle = 1683;
inline constexpr int SeasonBody = 1652;
inline constexpr int SeasonStoreLine = 1653;
inline constexpr int SeasonStoreButton = 1721;
inline constexpr int GlossaryTitle = 1654;
// Terms and explanations alternate: term n is 1653 + 2n and its explanation one more, so the first
// pair is 1655 and 1656 and the fourteenth 1681 and 1682. A fifteenth cannot follow on, as 1683 is
// SeasonTitle.
inline constexpr int GlossaryTerm1 = 1655;
inline constexpr int GlossaryInfo1 = 1656;
inline constexpr int GlossaryTerm2 = 1657;
inline constexpr int GlossaryInfo2 = 1658;
inline constexpr int GlossaryTerm3 = 1659;
inline constexpr int GlossaryInfo3 = 1660;
inline constexpr int GlossaryTerm4 = 1661;
inline constexpr int GlossaryInfo4 = 1662;
inline constexpr int GlossaryTerm5 = 1663;
inline constexpr int GlossaryInfo5 = 1664;
inline constexpr int GlossaryTerm6 = 1665;
inline constexpr int GlossaryInfo6 = 1666;
inline constexpr int GlossaryTerm7 = 1667;
inline constexpr int GlossaryInfo7 = 1668;
inline constexpr int GlossaryTerm8 = 1669;
inline constexpr int GlossaryInfo8 = 1670;
inline constexpr int GlossaryTerm9 = 1671;
inline constexpr int GlossaryInfo9 = 1672;
inline constexpr int GlossaryTerm10 = 1673;
inline constexpr int GlossaryInfo10 = 1674;
inline constexpr int GlossaryTerm11 = 1675;
inline constexpr int GlossaryInfo11 = 1676;
inline constexpr int GlossaryTerm12 = 1677;
inline constexpr int GlossaryInfo12 = 1678;
inline constexpr int GlossaryTerm13 = 1679;
inline constexpr int GlossaryInfo13 = 1680;
inline constexpr int GlossaryTerm14 = 1681;
inline constexpr int GlossaryInfo14 = 1682;

}  // namespace skv::text
