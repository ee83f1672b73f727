/*
 * Gives the analytics names one shared set of constants, so that code in different places uses the
 * same text. The struct holds no data of its own and needs no object: a name is read as
 * Analytics::GameCount. Each member is a pointer to a string literal, so comparing two with ==
 * compares addresses and not letters. Values usually split the identifier at its capitals with
 * underscores, but not by a strict rule, so look a value up and do not build it from the
 * identifier.
 */
#pragma once

namespace Tessaron::Server {

/// The names of analytics events and parameters, and their fixed values. Reports depend on the exact spelling.
struct Analytics {
    // First run and tutorial
    static constexpr auto LoadingBegin = "Loading_Begin";
    static constexpr auto WelcomeSceneShow = "Welcome_Scene_Show";
    static constexpr auto LoadingFinish = "Loading_Finish";
    static constexpr auto BriefSceneShow = "Brief_Scene_Show";
    static constexpr auto BriefSceneContinueClick = "Brief_Scene_Continue_Click";
    // PopUp stays one word in this value and the next. The later progress and castle names split
    // it, as in Progress_Pop_Up_Show, and the energy group also has Popup.
    static constexpr auto PopUpShow = "PopUp_Show";
    static constexpr auto PopUpContinue = "PopUp_Continue";
    static constexpr auto ActionInfo = "Action_Info";
    static constexpr auto ActionFail = "Action_Fail";
    static constexpr auto ActionSuccess = "Action_Success";
    static constexpr auto SequenceID = "Sequence_ID";
    static constexpr auto Description = "Description";
    // This one is for loading. The match group has Finish_Status and Player_Finish_Status, so a
    // search for the ending finds three different names.
    static constexpr auto LoadingFinishStatus = "Loading_Finish_Status";
    static constexpr auto Success = "Success";
    static constexpr auto BlueCastle = "Blue_Castle";
    static constexpr auto RedCastele = "Red_Castele";
    static constexpr auto Fail = "Fail";
    static constexpr auto LoadingFinishFailReason = "Loading_Finish_Fail_Reason";
    // The pair for the first word begins with Select, and the pairs for the second and third do
    // not. Swapping the ordinal gives Select_Second_Word_Action_Info, which is not in this list.
    static constexpr auto SelectFirstWordActionInfo = "Select_First_Word_Action_Info";
    static constexpr auto SelectFirstWordActionSuccess = "Select_First_Word_Action_Success";
    static constexpr auto SecondWordActionInfo = "Second_Word_Action_Info";
    static constexpr auto SecondWordActionSuccess = "Second_Word_Action_Success";
    static constexpr auto ThirdWordActionInfo = "Third_Word_Action_Info";
    static constexpr auto ThirdWordActionSuccess = "Third_Word_Action_Success";
    // The two names of the submit step differ in the middle: Submit_Word for the info and
    // Submit_Click for the success. Replacing Info with Success does not lead from one to the
    // other.
    static constexpr auto SubmitWordActionInfo = "Submit_Word_Action_Info";
    static constexpr auto SubmitClickActionSuccess = "Submit_Click_Action_Success";
    static constexpr auto ChangeAvatar = "Change_Avatar";
    static constexpr auto SubmitResponse = "Submit_Response";
    static constexpr auto MakeAWordOnYourOwn = "Make_A_Word_On_Your_Own";
    static constexpr auto FirstSubmitClick = "First_Submit_Click";
    static constexpr auto Word = "Word";
    static constexpr auto Turn = "Turn";
    static constexpr auto MyTurn = "My_Turn";
    static constexpr auto LetterPositions = "Letter_Positions";
    static constexpr auto Letter = "Letter";
    static constexpr auto WordLength = "Word_Length";
    static constexpr auto WinningMove = "Winning_Move";
    static constexpr auto TimeRemained = "Time_Remained";
    static constexpr auto HintLength = "Hint_Length";
    static constexpr auto IsCorrect = "Is_Correct";
    static constexpr auto FirstSubmitAccept = "First_Submit_Accept";
    static constexpr auto FirstSubmitReject = "First_Submit_Reject";
    static constexpr auto FirstCorrectWordSubmit = "First_Correct_Word_Submit";
    static constexpr auto FirstGameFinished = "First_Game_Finished";
    // This text is also part of First_Game_Finished, Tutorial_Second_Game_Finished and
    // Game_Finished_Scene_Show. Match the whole name, since a search for a part mixes them.
    static constexpr auto GameFinished = "Game_Finished";
    static constexpr auto ProgressPopUpShow = "Progress_Pop_Up_Show";
    static constexpr auto TutorialThirdGameFinished = "Tutorial_Third_Game_Finished";
    static constexpr auto TutorialSecondGameFinished = "Tutorial_Second_Game_Finished";
    static constexpr auto TutorialThirdGameStarted = "Tutorial_Third_Game_Started";
    static constexpr auto ProgressPopUpNext = "Progress_Pop_Up_Next";
    static constexpr auto MakeWordsReachEnemy = "Make_Words_Reach_Enemy";
    static constexpr auto Progress = "Progress";
    static constexpr auto PVPRandomGame = "PVP_Random_Game";
    static constexpr auto NetworkErrorMsg = "Network_Error_Msg";
    static constexpr auto ConnectionLost = "Connection_Lost";
    static constexpr auto NoInternet = "No_Internet";
    static constexpr auto MatchingSceneShown = "Matching_Scene_Shown";
    static constexpr auto TurnedGame = "Turned_Game";
    static constexpr auto TimedGame = "Timed_Game";
    // Not the same text as PVPGameStart in the match group, whose value is PVP_Game_Start. Taking
    // one for the other compiles without a word and changes the name that is reported.
    static constexpr auto PVPGameStarted = "PVP_Game_Started";
    static constexpr auto PushBackOpponent = "Push_Back_Opponent";
    static constexpr auto GameFinishedSceneShow = "Game_Finished_Scene_Show";
    static constexpr auto GameFinishedSceneContinue = "Game_Finished_Scene_Continue";
    static constexpr auto MainSceneShown = "Main_Scene_Shown";
    static constexpr auto PlayAnotherRound = "Play_Another_Round";
    // Use_Hint and Hint_Used are separate names made of nearly the same words. Both are plain
    // strings, so the compiler cannot notice a mix-up.
    static constexpr auto UseHint = "Use_Hint";
    static constexpr auto HintUsed = "Hint_Used";
    static constexpr auto SubmitNameButton = "Submit_Name_Button";
    static constexpr auto TutorialFinish = "Tutorial_Finish";
    static constexpr auto TutorialProgressPopUpFinishClick = "Tutorial_Progress_Pop_Up_Finish_Click";
    static constexpr auto TutorialSubmitName = "Tutorial_Submit_Name";
    static constexpr auto BackSpaceUsed = "Back_Space_Used";
    // The literal contains the name of the namespace. Renaming the namespace leaves it alone, but
    // a text replacement over the source would change it, and with it the reported name.
    static constexpr auto LetThereBeTessaron = "Let_There_Be_Tessaron";
    static constexpr auto TutorialLetterSelected = "Tutorial_Letter_Selected";
    static constexpr auto WordAfterLetterSelection = "Word_After_Letter_Selection";
    static constexpr auto TutorialHintShown = "Tutorial_Hint_Shown";
    static constexpr auto GameCount = "Game_Count";
    static constexpr auto UseGoldenTile = "Use_Golden_Tile";
    static constexpr auto SecondGameFailToWin = "Second_Game_Fail_To_Win";
    static constexpr auto FirstGameFailToWin = "First_Game_Fail_To_Win";
    // Tiles is plural here, while Use_Golden_Tile is singular, so putting Fail_To in front of that
    // value does not give this one.
    static constexpr auto FailToUseGoldenTiles = "Fail_To_Use_Golden_Tiles";
    static constexpr auto SceneLoadedTime = "Scene_Loaded_Time";
    static constexpr auto Stage = "Stage";
    // Lose is in the match group, and Fail stands near the top of this one. They are three
    // distinct texts, and a filter for one does not find the others.
    static constexpr auto Win = "Win";

    // After a match
    static constexpr auto LevelUpClaim = "Level_Up_Claim";
    // Coins_Rewarded in the match group is a different name, with the words turned round and a
    // plural.
    static constexpr auto RewardedCoin = "Rewarded_Coin";
    static constexpr auto ReportWord = "Report_Word";
    // Id ends in a small d here and in Searched_Id. Sequence_ID, Package_ID, Payment_ID, Item_ID,
    // Emoji_ID and Chat_ID have a capital one, which matters wherever names are compared as text.
    static constexpr auto GameId = "Game_Id";
    static constexpr auto RateUsFeedbackQuestionShown = "Rate_Us_Feedback_Question_Shown";
    static constexpr auto RateUsFeedbackQuestionAnswered = "Rate_Us_Feedback_Question_Answered";
    static constexpr auto RateUsRateRequestResponded = "Rate_Us_Rate_Request_Responded";
    static constexpr auto Type = "Type";

    // Friends
    static constexpr auto FriendsTabVisit = "Friends_Tab_Visit";
    static constexpr auto InviteFriendsButtonClicked = "Invite_Friends_Button_Clicked";
    static constexpr auto SearchPlayer = "Search_Player";
    // The names for an answer end in Rejected and Accepted, but this one ends in Send and not in
    // Sent. Friend_Request_Confirmation, in the profile group, is a fourth name with the same
    // beginning.
    static constexpr auto FriendRequestSend = "Friend_Request_Send";
    static constexpr auto RemoveFriend = "Remove_Friend";
    static constexpr auto FriendRequestRejected = "Friend_Request_Rejected";
    static constexpr auto FriendRequestAccepted = "Friend_Request_Accepted";
    static constexpr auto FriendsCount = "Friends_Count";
    static constexpr auto FriendCommonParameter = "Friend_Common_Parameter";
    static constexpr auto OnlineFriendsCount = "Online_Friends_Count";
    static constexpr auto RequestCount = "Request_Count";
    static constexpr auto SearchedId = "Searched_Id";

    // Advertisements
    static constexpr auto AD_NotCompletelyWatched = "AD_Not_Completely_Watched";
    // The identifier is letter for letter the value here and in the next line, underscores
    // included. This value has Ad where its neighbours have AD.
    static constexpr auto No_Ad_Loaded = "No_Ad_Loaded";
    static constexpr auto AD_Unavailable = "AD_Unavailable";
    static constexpr auto ADWatched = "AD_Watched";
    static constexpr auto RewardForAD = "Reward_For_AD";
    // To_Scene, the other end of the move, is in the network and navigation group. The bare From
    // in the next line is a name of its own.
    static constexpr auto FromScene = "From_Scene";
    static constexpr auto From = "From";
    // Written in small letters throughout, unlike Shop in the next group. Only
    // tutorial_select_name, at the end of the list, is written the same way.
    static constexpr auto ShopTab = "shop_tab";
    static constexpr auto MainMenuCoinIndic = "Main_Menu_Coin_Indic";
    static constexpr auto ADSource = "AD_Source";
    static constexpr auto FreeCoin = "Free_Coin";
    static constexpr auto Tapsell = "Tapsell";
    // The unit is part of this name. Time_Remained, Response_Time and Time_To_Next_Energy_Recover
    // carry none, so whoever sends such a number and whoever reads it must agree on the unit.
    static constexpr auto HowManySecondsWatched = "How_Many_Seconds_Watched";

    // Shop
    static constexpr auto VisitShop = "Visit_Shop";
    static constexpr auto ClickPackageBuy = "Click_Package_Buy";
    static constexpr auto InitPayment = "Init_Payment";
    // The two outcomes are Success_Payment and Failed_Payment, while the reason has the short
    // form, Fail_Reason. One cannot be made from another by swapping a word.
    static constexpr auto SuccessPayment = "Success_Payment";
    static constexpr auto FailedPayment = "Failed_Payment";
    static constexpr auto PackageName = "Package_Name";
    static constexpr auto PackageID = "Package_ID";
    static constexpr auto PaymentID = "Payment_ID";
    static constexpr auto RevenueAmount = "Revenue_Amount";
    static constexpr auto Gateway = "Gateway";
    static constexpr auto TriggerSource = "Trigger_Source";
    static constexpr auto FailReason = "Fail_Reason";
    static constexpr auto Profile = "Profile";
    static constexpr auto Shop = "Shop";
    static constexpr auto Avatar = "Avatar";

    // Trophy road and profile
    static constexpr auto TrophyRoadClick = "Trophy_Road_Click";
    static constexpr auto TrophyRoadRewardClaim = "Trophy_Road_Reward_Claim";
    static constexpr auto LoadPlayer = "Load_Player";
    static constexpr auto HasRewardToClaim = "Has_Reward_To_Claim";
    static constexpr auto RewardStep = "Reward_Step";
    static constexpr auto Reward = "Reward";
    static constexpr auto ChangeName = "Change_Name";
    static constexpr auto ChangeTimes = "Change_Times";
    static constexpr auto CanChange = "Can_Change";
    // The value keeps PhoneNumber together, while the PhoneNumber constant below splits it into
    // Phone_Number.
    static constexpr auto SubmitPhoneNumber = "Submit_PhoneNumber";
    // SnapShot stays in one piece, with a capital in the middle, in the five values that contain
    // it. The word before it varies: Stat for the player and the opponent, but Stats in
    // Visited_Stats_SnapShot.
    static constexpr auto InventorySnapShot = "Inventory_SnapShot";
    static constexpr auto StatSnapShot = "Stat_SnapShot";
    static constexpr auto PhoneNumber = "Phone_Number";
    static constexpr auto CurrentAvatar = "Current_Avatar";
    static constexpr auto ItemType = "Item_Type";
    static constexpr auto ItemID = "Item_ID";
    static constexpr auto Source = "Source";
    static constexpr auto SelfProfileVisit = "Self_Profile_Visit";
    static constexpr auto AnotherPlayerProfileVisit = "Another_Player_Profile_Visit";
    static constexpr auto OldAvatar = "Old_Avatar";
    static constexpr auto NewAvatar = "New_Avatar";
    static constexpr auto VisitedStatsSnapShot = "Visited_Stats_SnapShot";
    static constexpr auto VisitedAvatar = "Visited_Avatar";
    static constexpr auto FriendsInbox = "Friends_Inbox";
    static constexpr auto ResultPopUp = "Result_Pop_Up";
    // This value has a small b, as have the three position names in the next group, but the visit
    // there is LeaderBoard_Visit with a capital.
    static constexpr auto Leaderboard = "Leaderboard";
    static constexpr auto GameHistory = "Game_History";
    static constexpr auto FriendsList = "Friends_List";
    static constexpr auto Search = "Search";
    static constexpr auto FriendRequestConfirmation = "Friend_Request_Confirmation";
    static constexpr auto BuyItem = "Buy_Item";

    // Leaderboard
    static constexpr auto LeaderBoardVisit = "LeaderBoard_Visit";
    static constexpr auto Tab = "Tab";
    static constexpr auto Weekly = "Weekly";
    static constexpr auto AllTime = "All_Time";
    static constexpr auto Placing = "Placing";
    // Only the first letter is a capital here, while the value of XpRewarded begins with XP.
    static constexpr auto Xp = "Xp";
    static constexpr auto NearMe = "Near_Me";
    static constexpr auto Top = "Top";
    static constexpr auto PositionInViewingLeaderboard = "Position_In_Viewing_Leaderboard";
    static constexpr auto PositionInAllTimeLeaderboard = "Position_In_All_Time_Leaderboard";
    static constexpr auto PositionInWeeklyLeaderboard = "Position_In_Weekly_Leaderboard";
    static constexpr auto TimeToEndOfWeeklyLeague = "Time_To_End_Of_Weekly_League";

    // Free coins
    static constexpr auto TelegramFreeCoin = "Telegram_Free_Coin";
    // The three names here put a source before Free_Coin. The bare Free_Coin is a separate name in
    // the advertisements group.
    static constexpr auto InstagramFreeCoin = "Instagram_Free_Coin";
    static constexpr auto ADFreeCoin = "AD_Free_Coin";
    static constexpr auto DailyRewardClaim = "Daily_Reward_Claim";
    static constexpr auto DayOfReward = "Day_Of_Reward";

    // Experiments
    static constexpr auto A_BTest = "A_B_Test";
    // The digit is joined to its word, where Package_1 and Package_2 set it off with an
    // underscore.
    static constexpr auto SkipStep2 = "Skip_Step2";

    // Matches
    static constexpr auto TimeHint = "Time_Hint";
    static constexpr auto WordHint = "Word_Hint";
    static constexpr auto PVPGameStart = "PVP_Game_Start";
    static constexpr auto PVPGameFinish = "PVP_Game_Finish";
    static constexpr auto FriendlyGameRequest = "Friendly_Game_Request";
    // A start has one name for receiving and one for sending, but the finish has a single name,
    // which therefore does not tell the direction.
    static constexpr auto FriendlyGameStartReceive = "Friendly_Game_Start_Receive";
    static constexpr auto FriendlyGameStartSend = "Friendly_Game_Start_Send";
    static constexpr auto FriendlyGameFinish = "Friendly_Game_Finish";
    static constexpr auto StreakCount = "Streak_Count";
    static constexpr auto HintCost = "Hint_Cost";
    static constexpr auto PlayerTileOwnage = "Player_Tile_Ownage";
    // Tile counts set Enemy against Player, while the pairs further down set Opponent against
    // Player. Look up the second name of a pair before using it.
    static constexpr auto EnemyTileOwnage = "Enemy_Tile_Ownage";
    // At 43 characters this is the longest value in the list, so it is the first to check against
    // any limit on the length of names.
    static constexpr auto PlayerCommonParametersAfterMatchFinish = "Player_Common_Parameters_After_Match_Finish";
    static constexpr auto OpponentCommonParameters = "Opponent_Common_Parameters";
    static constexpr auto PlayerFinishStatus = "Player_Finish_Status";
    static constexpr auto Lose = "Lose";
    static constexpr auto FinishStatus = "Finish_Status";
    static constexpr auto TotalTimes = "Total_Times";
    static constexpr auto TotalTurns = "Total_Turns";
    static constexpr auto GameStats = "Game_Stats";
    // The value splits the word into In and Active, here and for the opponent, so a search for
    // Inactive finds neither.
    static constexpr auto PlayerInActiveCount = "Player_In_Active_Count";
    static constexpr auto OpponentInActiveCount = "Opponent_In_Active_Count";
    static constexpr auto CoinsRewarded = "Coins_Rewarded";
    static constexpr auto CupsRewarded = "Cups_Rewarded";
    // Hints is plural for the player and singular in Opponent_Hint_Used, so changing the prefix
    // alone does not give the other name.
    static constexpr auto PlayerHintsUsed = "Player_Hints_Used";
    static constexpr auto OpponentHintUsed = "Opponent_Hint_Used";
    static constexpr auto XpRewarded = "XP_Rewarded";
    static constexpr auto PlayerStatSnapShot = "Player_Stat_SnapShot";
    static constexpr auto OpponentStatSnapShot = "Opponent_Stat_SnapShot";
    static constexpr auto Step = "Step";
    static constexpr auto Index = "Index";
    // The value ends in Submitted with two t's, unlike the identifier. Reports hold the value, so
    // search them for that spelling.
    static constexpr auto TutorialCorrectWordsSubmited = "Tutorial_Correct_Words_Submitted";
    static constexpr auto IsTutorial = "Is_Tutorial";

    // Network and navigation
    static constexpr auto NetworkResponse = "Network_Response";
    static constexpr auto APIName = "API_Name";
    static constexpr auto ResponseTime = "Response_Time";
    static constexpr auto ResponseCode = "Response_Code";
    static constexpr auto ResponseType = "Response_Type";
    static constexpr auto VisitScenes = "Visit_Scenes";
    static constexpr auto ToScene = "To_Scene";
    static constexpr auto AchievementClaim = "Achievement_Claim";
    static constexpr auto InternetReachability = "Internet_Reachability";
    // Network_Error_Msg in the first group ends with this text but is a name of its own.
    static constexpr auto ErrorMsg = "Error_Msg";

    // Chat
    static constexpr auto EmojiID = "Emoji_ID";
    static constexpr auto ChatID = "Chat_ID";
    static constexpr auto IsOpponentMuted = "Is_Opponent_Muted";
    static constexpr auto IsMuted = "Is_Muted";

    // Energy
    static constexpr auto EnergyGainedWithAD = "Energy_Gained_With_AD";
    static constexpr auto CurrentAmount = "Current_Amount";
    static constexpr auto TimeToNextEnergyRecover = "Time_To_Next_Energy_Recover";
    static constexpr auto AdEnergyStatus = "Ad_Energy_Status";
    static constexpr auto TimeToNextAdEnergy = "Time_To_Next_Ad_Energy";
    // Energy_Earn_Amount, a few lines down, is a separate name. The same goes for Cost_Amount and
    // Package_Cost.
    static constexpr auto EarnAmount = "Earn_Amount";
    static constexpr auto CostAmount = "Cost_Amount";
    static constexpr auto CurrentEnergyAfterEarn = "Current_Energy_After_Earn";
    static constexpr auto PackageCost = "Package_Cost";
    static constexpr auto EnergyEarnAmount = "Energy_Earn_Amount";
    static constexpr auto EnergyStatus = "Energy_Status";
    static constexpr auto EnergyPackagesDetail = "Energy_Packages_Detail";
    static constexpr auto Package1 = "Package_1";
    static constexpr auto Package2 = "Package_2";
    static constexpr auto EnergyIndicClickedPopUpShown = "Energy_Indic_Clicked_Pop_Up_Shown";
    static constexpr auto StartGameEnergyPopupShown = "Start_Game_Energy_Popup_Shown";
    static constexpr auto EnergyGainedWithCoin = "Energy_Gained_With_Coin";

    // Praise and tutorial steps
    static constexpr auto CoolWordsShown = "Cool_Words_Shown";
    static constexpr auto TutorialFirstGame = "Tutorial_First_Game";
    // Tutorial_Second_Game_Finished begins with this text, and the third game has two such longer
    // names. A filter by prefix would count them together.
    static constexpr auto TutorialSecondGame = "Tutorial_Second_Game";
    static constexpr auto TutorialThirdGame = "Tutorial_Third_Game";
    static constexpr auto StepName = "Step_Name";
    // These four names hold both the colour and the step, Show or Continue, so neither needs a
    // parameter to tell it.
    static constexpr auto BlueCastlePopUpShow = "Blue_Castle_Pop_Up_Show";
    static constexpr auto BlueCastlePopUpContinue = "Blue_Castle_Pop_Up_Continue";
    static constexpr auto RedCastlePopUpShow = "Red_Castle_Pop_Up_Show";
    static constexpr auto RedCastlePopUpContinue = "Red_Castle_Pop_Up_Continue";
    // All in small letters, unlike Tutorial_Submit_Name in the first group.
    static constexpr auto TutorialSelectName = "tutorial_select_name";
};

} // namespace Tessaron::Server
