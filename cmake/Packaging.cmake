# The installed layout and the Debian package. Installed, the programs sit in
# bin and their program folder (tables, report project, help, sample) in
# share/salvora, where the programs look for it beside their own folder.
set(SALVORA_SHARE share/salvora)
set(SALVORA_BUILT ${CMAKE_BINARY_DIR}/bin)

install(TARGETS salvora salvora-cli RUNTIME DESTINATION bin)
install(FILES ${SALVORA_BUILT}/SALVORA.FTT ${SALVORA_BUILT}/SALVORA.ST ${SALVORA_BUILT}/SALVORA.CIT
              ${PROJECT_SOURCE_DIR}/data/reports/TAXFORMS.RAV
              ${PROJECT_SOURCE_DIR}/data/forms/FormApproval.txt
        DESTINATION ${SALVORA_SHARE})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help ${PROJECT_SOURCE_DIR}/data/sample
        DESTINATION ${SALVORA_SHARE})
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/salvora.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/salvora.svg
        DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/salvora.xml DESTINATION share/mime/packages)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME salvora)
set(CPACK_PACKAGE_VENDOR "Salvora")
set(CPACK_PACKAGE_CONTACT "Salvora developers <payroll@salvora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Payroll for small US employers, tax year 2025")
set(CPACK_PACKAGE_DESCRIPTION
    "Employees and their to-date totals, pay periods, earnings statements, paychecks,\n"
    "posting, federal forms, the SSA wage file and New Jersey filings for 2025.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (Qt 6 Widgets and PrintSupport, PCRE2, libsodium) are named
# by dpkg-shlibdeps from what the programs link; the windows also need Qt's
# platform plugins and the fonts the reports are laid out in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
include(CPack)
