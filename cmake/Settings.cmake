# What a build can be configured with (-DSKELVANE_<NAME>=...). The values reach the game through Config.

set(SKELVANE_SETTINGS SKELVANE_VERSION_NUMBER="${PROJECT_VERSION}")

macro(skelvane_setting name default help)
  set(SKELVANE_${name} "${default}" CACHE STRING "${help}")
  list(APPEND SKELVANE_SETTINGS SKELVANE_${name}="${SKELVANE_${name}}")
endmacro()

skelvane_setting(SERVER_ADDRESS http://127.0.0.1:8735/ "Root of the game server, ending in a slash")
skelvane_setting(REGISTRATION_KEY k "The character that signs requests until a device has its own secret")
skelvane_setting(STATISTICS_HOST http://127.0.0.1:8735/post.php "Where usage statistics are posted")
skelvane_setting(STATIC_ADDRESS http://127.0.0.1:8735/ "Root of the static content host, ending in a slash")
skelvane_setting(FACEBOOK_APP_ID skelvane-local "The game's application id on the social network")
skelvane_setting(PUBLISHER_PAGE http://127.0.0.1:8735/pages/publisher.txt "The publisher's page on the social network")
skelvane_setting(GAME_PAGE http://127.0.0.1:8735/pages/game.txt "The game's page on the social network")
skelvane_setting(STUDIO_PAGE http://127.0.0.1:8735/pages/studio.txt "The developer's page on the social network")
skelvane_setting(CHEATER_ID "" "The social-network user who gets the cheat menu, or empty for nobody")
skelvane_setting(ENV production "production, or dev for the profiler overlay")
skelvane_setting(STORE_OWNER googleplay "googleplay or amazon")
skelvane_setting(XPROMO_PHONE_ID skelvane.phone "The publisher's id of the game on iOS phones")
skelvane_setting(XPROMO_TABLET_ID skelvane.tablet "The publisher's id of the game on iOS tablets and the desktop")
skelvane_setting(XPROMO_ANDROID_ID skelvane.android "The publisher's id of the game on Android")
skelvane_setting(XPROMO_AMAZON_ID skelvane.amazon "The publisher's id of the game on the Amazon store")
