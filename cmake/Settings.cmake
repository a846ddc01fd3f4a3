# What a build can be configured with (-DSKELVANE_<NAME>=...). The values reach the game through Config.

set(SKELVANE_SETTINGS SKELVANE_VERSION_NUMBER="${PROJECT_VERSION}")

# Builds configured before the local server moved to its socket hold its old port in their cache; such a value is
# moved to the socket, since it names a port that anyone on the machine may take.
set(SKELVANE_OLD_LOCAL_SERVER http://127.0.0.1:8735/)

macro(skelvane_setting name default help)
  set(SKELVANE_${name} "${default}" CACHE STRING "${help}")
  string(FIND "${SKELVANE_${name}}" "${SKELVANE_OLD_LOCAL_SERVER}" old_place)
  if(old_place EQUAL 0 AND NOT "${default}" STREQUAL "${SKELVANE_${name}}")
    set(SKELVANE_${name} "${default}" CACHE STRING "${help}" FORCE)
  endif()
  list(APPEND SKELVANE_SETTINGS SKELVANE_${name}="${SKELVANE_${name}}")
endmacro()

# Addresses under this root go to the local server on its Unix-domain socket, which only this user can reach; the
# others go over the network. Every default address below is under it.
skelvane_setting(LOCAL_SERVER http://localhost/ "Root of the local server on its socket, ending in a slash")
set(local ${SKELVANE_LOCAL_SERVER})
skelvane_setting(SERVER_ADDRESS ${local} "Root of the game server, ending in a slash")
skelvane_setting(REGISTRATION_KEY k "The character that signs requests until a device has its own secret")
skelvane_setting(STATISTICS_HOST ${local}post.php "Where usage statistics are posted")
skelvane_setting(STATIC_ADDRESS ${local} "Root of the static content host, ending in a slash")
skelvane_setting(TERMS_ADDRESS ${local}pages/terms.txt "The page of the terms of use")
skelvane_setting(SEASON_ADDRESS ${local}pages/season.txt "The store page of the present season")
skelvane_setting(SOCIAL_ADDRESS ${local}social/ "Root of the social network, ending in a slash")
skelvane_setting(FACEBOOK_APP_ID skelvane-local "The game's application id on the social network")
skelvane_setting(PUBLISHER_PAGE ${local}pages/publisher.txt "The publisher's page on the social network")
skelvane_setting(GAME_PAGE ${local}pages/game.txt "The game's page on the social network")
skelvane_setting(STUDIO_PAGE ${local}pages/studio.txt "The developer's page on the social network")
skelvane_setting(CHEATER_ID "" "The social-network user who gets the cheat menu, or empty for nobody")
skelvane_setting(ENV production "production, or dev for the profiler overlay")
skelvane_setting(STORE_OWNER googleplay "googleplay or amazon")
skelvane_setting(XPROMO_PHONE_ID skelvane.phone "The publisher's id of the game on iOS phones")
skelvane_setting(XPROMO_TABLET_ID skelvane.tablet "The publisher's id of the game on iOS tablets and the desktop")
skelvane_setting(XPROMO_ANDROID_ID skelvane.android "The publisher's id of the game on Android")
skelvane_setting(XPROMO_AMAZON_ID skelvane.amazon "The publisher's id of the game on the Amazon store")
