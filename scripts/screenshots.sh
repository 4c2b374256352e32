#!/usr/bin/env bash
# Builds the game and writes one picture per screen into build/screenshots/<width>x<height>/,
# in a real window under Xvfb at 1280 x 768 and 1024 x 768; then walks the main road of a new
# user (quick start of the shipped world to a live game, a save and a load) in the same window,
# one picture a step: build/screenshots/road-NN-<step>-<width>x<height>.png.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VKR_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
if ! command -v xvfb-run >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends xvfb xauth
fi
"$root/scripts/build.sh" --target vkr_screenshots vkr_ui_tests
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
status=0
for size in 1280x768 1024x768; do
  out="$build/screenshots/$size"
  rm -rf "$out"
  VKR_HOME="$home" xvfb-run -a -s "-screen 0 ${size}x24" \
    "$build/vkr_screenshots" "${size%x*}" "${size#*x}" "$out"
  echo "$(ls "$out" | wc -l) pictures in $out"
  rm -f "$build/screenshots"/road-*-"$size".png
  road_home="$(mktemp -d)"
  VKR_HOME="$road_home" xvfb-run -a -s "-screen 0 ${size}x24" \
    "$build/vkr_screenshots" "${size%x*}" "${size#*x}" "$build/screenshots" road || status=$?
  rm -rf "$road_home"
  echo "$(ls "$build/screenshots" | grep -c -- "-$size.png") road pictures in $build/screenshots"
done
# Every screen of the catalogue on the played shipped season as a manager sees it (season_*). The
# shared widgets (player boxes, popup, series box, player menu), the top bar with its popups
# and a week advanced through it, and the home screen's seven panels, over the fixture world; the
# playable-leagues and human-managers dialogs over the shipped world, the running game's two manager
# dialogs over the fixture's leagues.
VKR_HOME="$home" VKR_SHOTS_DIR="$build/screenshots" QT_QPA_PLATFORM=offscreen \
  "$build/tests/vkr_ui_tests" --gtest_filter='WidgetGallery.*:PopupGallery.*:SelectLeaguesGallery.*:AddManagerGallery.*:ManagerDialogsGallery.*:QuickStartGallery.*:LoadGameGallery.*:SimScreenGallery.*:TransferCentreGallery.*:HomeScreenGallery.*:QuestionDialogGallery.*:InboxGallery.*:ScoutJobGallery.*:ScoutingScreenGallery.*:ManagerOptionsGallery.*:RosterGallery.*:ScheduleScreenGallery.*:LeagueRosterGallery.*:RosterMoveGallery.*:TradeOfferGallery.*:TacticsGallery.*:ZoneBoardGallery.*:DraftGallery.*:ContractOfferGallery.*:PlayerInfoGallery.*:StandingsGallery.*:LineupGallery.*:GameScreenGallery.*:FictionalWizardGallery.*:GamedayGallery.*:TeamTableGallery.*:CareerIndexGallery.*:StaffRankingSeason.*:ProtectPlayersGallery.*:SalaryObligationsGallery.*:PossibleFreeAgentsGallery.*:DraftLogGallery.*:UnsignedDrafteesGallery.*:TransferSummaryGallery.*:RosterCutDownGallery.*:FinanceGallery.*:BoardConfidenceGallery.*:LeagueNewsGallery.*:JobOffersGallery.*:ApplyForJobGallery.*:ApplyForJobScreenGallery.*:ActiveScoutingGallery.*:TeamStaffGallery.*:StaffFreeAgentsGallery.*:SignStaffGallery.*:PersonalEditGallery.*:StaffInfoGallery.*:TeamScheduleGallery.*:TeamHomeGallery.*:TeamTransactionsGallery.*:TeamEditGallery.*:TeamInfoGallery.*:TeamNewsGallery.*:WorldScreenGallery.*:LeagueInfoGallery.*:LeagueSettingsGallery.*:LeagueEventsGallery.*:LeagueDudGallery.*:SearchGallery.*:MilestoneWatchGallery.*:LeagueStatsGallery.*:LeagueHomeGallery.*:CareerLeadersGallery.*:SeasonLeadersGallery.*:LeagueHistoryGallery.*:TeamHistoryGallery.*:LeagueLeaderboardsGallery.*:TeamLeaderboardsGallery.*:PlayerIndexGallery.*:StaffIndexGallery.*:GmRankingsGallery.*:TacticTemplatesGallery.*:TeamSeasonGallery.*:SeasonDraftGallery.*:AwardWinnersGallery.*:HallOfFameGallery.*:LeagueSeasonGallery.*:SeasonStandingsGallery.*:PlayerProfilePagesGallery.*:PlayerProfileReportsGallery.*:GamePlanGallery.*:TrainingGallery.*:GameReportGallery.*:GameStatsGallery.*:ProfileActionMenuGallery.*:GameTacticsGallery.*:ComplexMenuGallery.*:GameLineupGallery.*:GameSidePanelsGallery.*:StartGameWizardGallery.*:StartHistoricalGallery.*:GamePlayerProfileGallery.*:NextSeasonGallery.*:CreditsGallery.*:PlayerEditGallery.*:LeagueEditGallery.*:ExpandLeagueGallery.*:PortraitGallery.*:HelpAboutGallery.*:GameSettingsGallery.*:FilterDialogGallery.*:SettingsDialogGallery.*:OnlineLeaguePagesGallery.*:CreateTeamFileGallery.*:CatalogueLayout.*' >/dev/null
echo "widget pictures in $build/screenshots"
exit "$status"
