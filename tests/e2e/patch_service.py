"""The web service and the patch server of the update, on one free loopback port, which it prints.

POST /openapi/channelinfo names http://127.0.0.1:PORT/patch as the patch server, whose files are
those of the folder ROOT below /patch/Android/. It ends after SECONDS."""
import http.server
import json
import os
import sys
import threading

root, seconds = sys.argv[1], float(sys.argv[2])


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *arguments):
        pass

    def reply(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        port = self.server.server_address[1]
        data = {"patchUrl": f"http://127.0.0.1:{port}/patch", "resUrl": "",
                "reviewStatus": False, "reviewPatchUrl": ""}
        self.reply(200, json.dumps({"code": 200, "data": data}).encode())

    def do_GET(self):
        prefix = "/patch/Android/"
        path = os.path.normpath(self.path[len(prefix):]) if self.path.startswith(prefix) else ""
        file = os.path.join(root, path)
        if not path or path.startswith("..") or not os.path.isfile(file):
            self.reply(404, b"missing")
            return
        with open(file, "rb") as f:
            self.reply(200, f.read())


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Timer(seconds, server.shutdown).start()
server.serve_forever()
